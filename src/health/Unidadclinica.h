// Clinical data units: 138 laboratory analytes listed by Spanish and English
// name, sortable by either column with a small button in its header. The
// selected analyte's conventional and SI values convert in both directions.
#pragma once

#include "core/converter_core.h"
#include "health/clinic_collation.h"

#include <QHash>
#include <QPalette>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tolvex {

class ClinicHeader;
class SortButton;

// The object attached to a header cell of the list: kind 2 marks a header with a
// sort button.
class TCellObject {
public:
    TCellObject(QTableWidget* grid, int kind, int column, int row);
    virtual ~TCellObject() = default;
    virtual QString text() const;
    virtual void setText(const QString& text);

    QTableWidget* const grid;
    const int kind;
    const int column;
    const int row;  // 0: the header row
};

class TFormClinic : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de datos clínicos";

    explicit TFormClinic(QWidget* owner = nullptr);
    ~TFormClinic() override;

    // The list: one row per analyte (the header is the toolkit's own header row).
    QTableWidget* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;  // Spanish name of the selected analyte
    QLabel* Label2 = nullptr;  // "Unidad Común"
    NumericEdit* Edit1 = nullptr;  // conventional value
    QLabel* Label3 = nullptr;  // conventional unit
    QLabel* Label4 = nullptr;  // "Unidad SI"
    NumericEdit* Edit2 = nullptr;  // SI value
    QLabel* Label5 = nullptr;  // SI unit
    QLabel* Label6 = nullptr;  // "Advertencia"
    QPushButton* BitBtn1 = nullptr;

    // The sort button in the header of column 0 (Spanish) or 1 (English).
    QAbstractButton* sortButton(int column) const;
    // The header cell object of a column, or nullptr.
    TCellObject* cellObject(int column) const;

    int SortColumn = 0;
    int PressedColumn = 0;
    bool ButtonPressed = true;
    bool Edit1Busy = false;
    bool Edit2Busy = false;

    // Names as listed, and the Spanish name's English name; they live as long as the window.
    QStringList SpanishNames;
    QStringList EnglishNames;
    QHash<QString, QString> SpanishToEnglish;

    void SortBySpanish();
    void SortByEnglish();
    // The table row of the analyte selected in the list.
    std::optional<size_t> FindAnalyte() const;
    // The English name of the selected list row.
    QString selectedEnglishName() const;

    // Shows the warning's tooltip at once, on a light blue background.
    void Label6MouseMove();

    void done(int result) override;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SortButton;
    void StringGrid1SelectCell(int row);
    void SortButtonClick(int column);
    void Edit1Change();
    void Edit2Change();
    void convert(NumericEdit* from, bool& busy, NumericEdit* to, bool toSi);
    void conversionFailure(const QString& caption, const QString& text);
    void showValue(NumericEdit* target, const QString& text);
    void selectEnglishName(const QString& english);
    void writeRow(int row, const QString& spanish, const QString& english);
    void restoreToolTips();

    NameCollation collation_;
    ClinicHeader* header_ = nullptr;
    std::array<SortButton*, 2> sortButtons_{};
    std::array<std::unique_ptr<TCellObject>, 2> cellObjects_;
    QPalette savedToolTipPalette_;
    bool toolTipsChanged_ = false;
    bool sorting_ = false;
};

}  // namespace tolvex
