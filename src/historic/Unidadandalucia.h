// The old measures of Andalucía, province by province: eleven converter sets, each
// a base field in a modern unit (linked metre, centimetre and millimetre fields, or
// kilogram and gram fields, in two of them) and a grid of the provinces' old units.
// The user types into a base field or into any cell, and the rest of the set follows.
#pragma once

#include "core/converter_core.h"

#include <array>

class QTabWidget;
class QToolButton;

namespace tolvex {

class CellGrid;

namespace andalucia {
struct Set;
}

class TFormAndalucia : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades Antiguas de Andalucía";

    explicit TFormAndalucia(QWidget* owner = nullptr);

    // "StringGrid<set>", set from 1 to 11.
    CellGrid* grid(int set) const;
    QTabWidget* pages() const { return PageControl1; }
    QTabWidget* innerPages() const { return PageControl2; }
    QToolButton* helpButton() const { return SpeedButton1; }

    // The cell that receives the user's keys; the update from the base field never
    // overwrites it.
    struct Cell {
        int set = 0;
        int row = -1;
        int column = -1;
    };
    Cell EditedCell;
    // True when the last key went to the first metre field, false when it went to its grid.
    bool MetreFieldTyped = false;
    // Per set (index 1 to 11): set while the base field writes the set's other fields.
    std::array<bool, 12> SetPropagating{};

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;

private:
    void startEdit(const andalucia::Set& set);
    char16_t GridKeyPress(const andalucia::Set& set, char16_t key);
    void CellEdited(const andalucia::Set& set, int row, int column, const QString& text);
    void Edit1Change();
    void BaseChange(const andalucia::Set& set, NumericEdit* changed);
    void writeCells(const andalucia::Set& set, double base);
    void FillPage(const andalucia::Set& set);
    void SpeedButton1Click();
    bool isEditedCell(int set, int row, int column) const;
    double readNumber(const QString& text) const;

    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    std::array<CellGrid*, 12> grids_{};
    std::array<double, 12> base_{};
};

}  // namespace tolvex
