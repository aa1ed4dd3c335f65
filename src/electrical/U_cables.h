// Approximate equivalences between American Wire Gauge sizes and IEC 60228
// conductor sections: clicking a row highlights it and the rows it matches.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>
#include <QFrame>

#include <vector>

class QLabel;

namespace tolvex {

// A row of either table: a panel with the row's two values. It reacts to a click
// on itself or on its labels, and to Enter or Space once it has the focus.
class CableRowPanel : public QFrame {
    Q_OBJECT
public:
    CableRowPanel(int number, const QString& name, QWidget* parent);
    int number() const { return number_; }
    QLabel* first = nullptr;
    QLabel* second = nullptr;
signals:
    void clicked(QObject* sender);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int number_;
};

class TFormCables : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Cables Eléctricos";

    explicit TFormCables(QWidget* owner = nullptr);

    static const QColor HighlightColour;

    QFrame* Panel20 = nullptr;  // banner
    QFrame* Panel1 = nullptr;   // AWG column
    QFrame* Panel2 = nullptr;   // IEC column
    QFrame* Panel3 = nullptr;   // AWG header
    QFrame* Panel4 = nullptr;   // IEC header
    QFrame* Panel25 = nullptr;  // spacer
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;

    // The row panel numbered 1 to 39, or nullptr.
    CableRowPanel* row(int number) const;
    bool isHighlighted(const QFrame* panel) const;

    void ClearHighlights();
    void HighlightRows(int number);

private:
    void Panel5Click(QObject* sender);
    void Label5Click(QObject* sender);
    std::vector<CableRowPanel*> rows_;  // by number, 0 unused
};

}  // namespace tolvex
