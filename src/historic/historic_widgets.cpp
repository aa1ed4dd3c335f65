/*
 * Builds the clarification button and the banner, both owned by the parent they are given.
 */
#include "historic_widgets.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initHistoricResources() { Q_INIT_RESOURCE(historic); }

namespace tolvex {

QToolButton* MakePictureButton(const QString& name, const QString& toolTip, QWidget* parent)
{
    // The resources must be registered before the icon path is looked up, or the button would have
    // no picture.
    initHistoricResources();
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(QStringLiteral(":/historic/aclaracion.xpm")));
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakeBanner(const QString& name, const QString& text, QWidget* parent)
{
    auto* banner = new QLabel(text, parent);
    banner->setObjectName(name);
    // Plain text keeps Qt from reading markup in the caption.
    banner->setTextFormat(Qt::PlainText);
    banner->setAlignment(Qt::AlignCenter);
    banner->setFrameShape(QFrame::Panel);
    banner->setFrameShadow(QFrame::Raised);
    banner->setMinimumHeight(28);
    QFont f = banner->font();
    f.setBold(true);
    banner->setFont(f);
    return banner;
}

}  // namespace tolvex
