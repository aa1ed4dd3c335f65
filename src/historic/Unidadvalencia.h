// The old measures of Valencia: length, land, surface, volume, weight, wine and oil,
// each a group of fields on its own page that follow one another as the user types;
// four pages also write the quantity out in mixed old units.
#pragma once

#include "core/converter_core.h"

class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tolvex {

namespace valencia {
struct Group;
}

class TFormValencia : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades Antiguas de Valencia";

    explicit TFormValencia(QWidget* owner = nullptr);

    // The text box "Memo<n>", n from 1 to 4.
    QPlainTextEdit* memo(int n) const;
    QTabWidget* pages() const { return PageControl1; }
    QToolButton* helpButton() const { return SpeedButton1; }

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;

private:
    void baseChange(const valencia::Group& group);
    void unitChange(const valencia::Group& group, NumericEdit* changed);
    void ClearGroup(const valencia::Group& group);
    QPlainTextEdit* memoOf(const valencia::Group& group) const;
    void SpeedButton1Click();

    QTabWidget* PageControl1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPlainTextEdit* memos_[4] = {};
};

}  // namespace tolvex
