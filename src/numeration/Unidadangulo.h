// Plane angles: one angle in radians, sexagesimal degrees, minutes and seconds,
// centesimal degrees, turns and right angles, with the split into degrees,
// minutes and seconds and a pie that shows the angle within one turn.
//
// The update has two hubs, radians (Edit1) and degrees (Edit2). A typed field
// writes its hub; the hubs write each other once and each writes its own
// fields, except the one being typed in. The busy flags stop a hub from being
// run twice in one update; every key typed in a field starts a new update.
#pragma once

#include "core/converter_core.h"

#include <QWidget>

class QPushButton;

namespace tolvex {

// A round indicator filled, counter-clockwise from the right, over the part of a
// full turn (360) that its value gives.
class AnglePie : public QWidget {
    Q_OBJECT
public:
    explicit AnglePie(QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
};

class TFormAngulo : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Ángulos planos";

    explicit TFormAngulo(QWidget* owner = nullptr);

    bool RadiansBusy = false;
    bool DegreesBusy = false;

    AnglePie* Gauge1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearFlags();
    // The guard of every handler; reads the field when it has the focus. False
    // when the handler stops (nothing to read, or a pasted text that is not a number).
    bool GuardAndRead(NumericEdit* f);
    // The number that a field's text shows, 0 when it shows none.
    double NumberIn(int field) const;
    // Writes a split field without running its handler.
    void WriteQuietly(int field, double v, Display display);
    void ShowSecondsHint();

    void Edit1Change();
    void Edit2Change();
    void MinutesOrSecondsChange(NumericEdit* f);
    void RadiansUnitChange(NumericEdit* f);
    void Edit8Change();
    void Edit9Change();
    void Edit10Change();

    int changeDepth_ = 0;
};

}  // namespace tolvex
