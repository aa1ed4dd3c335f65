/*
 * Gives the windows a shared keyboard focus frame, caption pairing, fixed sizing and icons. The
 * label and the flat button let Qt paint first and then call PaintFocusFrame, so the frame lies
 * over the text or picture. Icons come from one engine that picks a picture file by size, loads it
 * on demand and keeps it in Qt's pixmap cache under its file name, so copies of an icon share the
 * loaded pictures.
 */
#include "widgets.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tolvex {

ClickableLabel::ClickableLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    // Otherwise Qt guesses the format, and a text that looks like HTML would be shown as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The button must come up inside the label, so dragging away before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
}

void FramedToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
}

void PaintFocusFrame(QWidget* widget)
{
    QStylePainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = widget->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void SetBuddyCaption(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    // The text is copied now: a caption changed later needs this call again.
    field->setAccessibleName(label->text());
    // An editable combo box types into a field of its own, which gets the caption too.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(label->text());
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

void ShowStartOfText(QLineEdit* field)
{
    if (!field->hasFocus()) field->setCursorPosition(0);
}

void SetClientSize(QWidget* window, QSize size)
{
    // A layout set to SetFixedSize would force the window back to its size hint, so the constraint
    // is reset first.
    if (QLayout* l = window->layout()) l->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setFixedSize(size);
}

namespace {

// An icon drawn at several sizes, each picture read only when it is first asked
// for: the program's start does not pay for reading every size.
class SizedIconEngine : public QIconEngine {
public:
    SizedIconEngine(QString pattern, QList<int> sizes) : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {}

    // Takes the smallest stored size that covers the longer side asked for, or the largest if none
    // does. With sizes 16 and 32, a request for 20x24 wants 24, loads the 32 file and scales a
    // square picture to 20x20.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = sizes_.back();
        for (int s : sizes_) {
            if (s >= wanted) {
                chosen = s;
                break;
            }
        }
        const QString file = pattern_.arg(chosen);
        QPixmap picture;
        // The cache holds the picture as loaded; scaling and greying work on a copy, so one entry
        // serves each request for that file.
        if (!QPixmapCache::find(file, &picture)) {
            picture.load(file);
            QPixmapCache::insert(file, picture);
        }
        if (picture.isNull()) return picture;
        if (chosen != wanted) picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QApplication::style())
                picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Square, and no larger than the largest file: with files up to 256, 300x40 gives 40 and
        // 400x300 gives 256.
        const int side = std::min({size.width(), size.height(), sizes_.back()});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (int s : sizes_) all.append(QSize(s, s));
        return all;
    }
    QIconEngine* clone() const override { return new SizedIconEngine(pattern_, sizes_); }

private:
    QString pattern_;  // the file of each size, "%1" standing for the size
    QList<int> sizes_;  // ascending
};

}  // namespace

QIcon ProgramIcon()
{
    static const QIcon icon(
        new SizedIconEngine(QStringLiteral(":/icons/tolvex-%1.png"), {16, 22, 24, 32, 48, 64, 128, 256}));
    return icon;
}

QIcon CopyIcon() { return ToolIcon(QStringLiteral("edit-copy")); }

QIcon ToolIcon(const QString& name)
{
    return QIcon(new SizedIconEngine(QStringLiteral(":/icons/") + name + QStringLiteral("-%1.png"), {16, 32}));
}

void CentreOnScreen(QWidget* window)
{
    // The window's own centre is subtracted because move() takes its top left corner. On a
    // 1920x1080 area at the origin, a 400x300 window goes to 959-199=760, 539-149=390.
    if (const QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace tolvex
