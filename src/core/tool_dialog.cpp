/*
 * Gives the dialogs built on it their frame, first position, caption helpers and handling of
 * Enter, status tips and closing. The constructor only stores the placement; the window is moved
 * at its first show, and firstShown() runs after that. Closing through accept() or reject() passes
 * through done(), which hands the activation back to a visible owner.
 */
#include "tool_dialog.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QStatusTipEvent>

#include "widgets.h"

#include <QLabel>
#include <QScreen>

namespace tolvex {

namespace {

Qt::WindowFlags flagsFor(ToolDialog::Frame frame)
{
    // CustomizeWindowHint switches off the default title bar hints, so a frame has just the boxes
    // named here and in its own case.
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case ToolDialog::Frame::Fixed: return Qt::Dialog | common;
    case ToolDialog::Frame::FixedMinimisable: return Qt::Dialog | common | Qt::WindowMinimizeButtonHint;
    case ToolDialog::Frame::Resizable: return Qt::Window | common | Qt::WindowMaximizeButtonHint;
    }
    return Qt::Dialog | common;
}

}  // namespace

ToolDialog::ToolDialog(QWidget* owner, Placement placement, Frame frame) : QDialog(owner), placement_(placement)
{
    setWindowFlags(flagsFor(frame));
}

QFont ToolDialog::pixelFont(int pixels, bool bold, bool italic)
{
    QFont f = DesignPixelFont(pixels, bold);
    if (italic) f.setItalic(true);
    return f;
}

QLabel* ToolDialog::makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* ToolDialog::makeLabel(const QString& name, const QString& text, QWidget* parent, const QRect& geometry,
                              Qt::Alignment alignment)
{
    QLabel* label = makeLabel(name, text, parent);
    label->setGeometry(geometry);
    if (alignment) label->setAlignment(alignment);
    return label;
}

// Measures the panel with a sample that has both an accented capital and a descender, then puts
// the text back. The height is a minimum, so a taller text can still enlarge the panel.
void ToolDialog::keepLineHeight(QLabel* panel)
{
    const QString text = panel->text();
    panel->setText(QStringLiteral("Ág"));
    panel->setMinimumHeight(panel->sizeHint().height());
    panel->setText(text);
}

QLabel* ToolDialog::makePlainLabel(const QString& name, const QString& text, QWidget* parent, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QPushButton* ToolDialog::makeBackButton(const QString& name)
{
    auto* button = new QPushButton(QStringLiteral("Volver"), this);
    button->setObjectName(name);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

bool ToolDialog::event(QEvent* event)
{
    // Returning true ends the event here, so the tip does not travel on to the parent widget. With
    // no receiver set it takes the usual Qt route.
    if (event->type() == QEvent::StatusTip && statusTips_) {
        statusTips_(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void ToolDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that both keys
    // count as unmodified.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget* focused = focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focused);
        // Check boxes and radio buttons are abstract buttons too, but they are left to QDialog, so
        // Enter on them presses the default button.
        if (button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
            button->isVisible()) {
            if (button->isEnabled()) button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ToolDialog::done(int result)
{
    // Taken before the base class closes the dialog, because handlers of its signals may destroy
    // the owner; the QPointer is then null and the activation is skipped.
    const QPointer<QWidget> owner = parentWidget() ? parentWidget()->window() : nullptr;
    QDialog::done(result);
    if (owner && owner->isVisible()) owner->activateWindow();
}

void ToolDialog::showEvent(QShowEvent* event)
{
    // The base class goes first because it may position the dialog itself, and place() must have
    // the last word. Later shows stop at the flag, so a window the user has moved stays where it
    // was left.
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    place();
    firstShown();
}

void ToolDialog::place()
{
    switch (placement_) {
    case Placement::CentredOnScreen:
        CentreOnScreen(this);
        break;
    case Placement::OverVisibleOwner:
        if (QWidget* owner = parentWidget(); owner && owner->isVisible())
            move(owner->geometry().center() - rect().center());
        else
            CentreOnScreen(this);
        break;
    case Placement::TopOfScreen:
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center().x() - frameGeometry().width() / 2, area.top());
        }
        break;
    case Placement::ByToolkit:
        break;
    }
}

}  // namespace tolvex
