// The base of every tool window and plain dialog: the frame, the place on the
// screen the window takes when it is first shown, and the helpers the windows
// build their captions and pixel-sized texts with.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>

#include <functional>

class QLabel;
class QPushButton;

namespace tolvex {

class ToolDialog : public QDialog {
    Q_OBJECT
public:
    // The window's frame: a title bar with a close box and no resizing border (the
    // window fixes its own size), with a minimise box too; or, for the web
    // windows, a resizable window with a maximise box.
    enum class Frame { Fixed, FixedMinimisable, Resizable };
    // Where the window goes when it is first shown: in the middle of the screen's
    // available area; over its owner while the owner is visible (else in the
    // middle of the screen); at the top edge of the screen, centred across it; or
    // where the toolkit puts a dialog (over its owner).
    enum class Placement { CentredOnScreen, OverVisibleOwner, TopOfScreen, ByToolkit };

    explicit ToolDialog(QWidget* owner, Placement placement = Placement::CentredOnScreen,
                        Frame frame = Frame::Fixed);

    // The design family (metric-compatible with Arial, which the windows' pixel
    // layouts were drawn for) at a pixel size.
    static QFont pixelFont(int pixels, bool bold = false, bool italic = false);

    // A named caption. Its text format is the label's own (rich text is
    // recognised), as the windows' older captions have it.
    static QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
    // The same at a fixed place in its parent, aligned as given (the label's own
    // alignment when none is).
    static QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, const QRect& geometry,
                             Qt::Alignment alignment = {});
    // A named caption shown as plain text whatever it holds, in bold if asked.
    static QLabel* makePlainLabel(const QString& name, const QString& text, QWidget* parent, bool bold = false);
    // A status bar panel whose text comes and goes (the hint under the pointer):
    // it keeps the height of a line of its text while empty, so that its status
    // bar is laid out at its full height before the first text arrives.
    static void keepLineHeight(QLabel* panel);

protected:
    // The window's "Volver" button, named `name`: its default button, which closes
    // the window with an OK result (Enter in a field closes too).
    QPushButton* makeBackButton(const QString& name = QStringLiteral("BitBtn1"));
    // The hint of the control under the pointer (its status tip) goes to `show`,
    // an empty text when the pointer leaves it.
    void showStatusTipsWith(std::function<void(const QString&)> show) { statusTips_ = std::move(show); }

    bool event(QEvent* event) override;
    // Enter on a focused button presses that button; anywhere else it presses
    // the window's default button.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A dialog closed over a visible owner gives the owner's window the activation
    // back. A window manager does that itself; without one the keyboard focus
    // would be left on no window (and the owner's own keys, Escape among them,
    // would reach nothing).
    void done(int result) override;
    // Called once, on the first show, after the window has been placed.
    virtual void firstShown() {}

private:
    void place();

    Placement placement_;
    bool shown_ = false;
    std::function<void(const QString&)> statusTips_;
};

}  // namespace tolvex
