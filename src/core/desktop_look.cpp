#include "desktop_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tolvex {

namespace {

constexpr char kNoBridge[] = "NO_AT_BRIDGE";

// A palette is dark when its window face is darker than its text.
bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// The design's light face: the toolkit's own light palette, the one a desktop
// without a theme gives (the style's standard palette follows the desktop's
// theme, so it is written out here), with tool tips on their classic pale yellow.
QPalette LightPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    QPalette p(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    p.setColor(QPalette::Midlight, mid.lighter(110));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    p.setColor(QPalette::PlaceholderText, placeholder);
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    const QColor disabledText(190, 190, 190);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    return p;
}

// The kinds of widget that the desktop's theme gives palettes of their own
// (labels, buttons, fields, lists, menus…), which stand above the application's.
constexpr const char* kThemedKinds[] = {"QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton",
                                        "QHeaderView", "QAbstractItemView", "QMessageBoxLabel", "QTabBar",
                                        "QLabel", "QGroupBox", "QMenu", "QMenuBar", "QTextEdit",
                                        "QTextControl", "QLineEdit", "QComboBox", "QStatusBar"};

// Whether any palette in force, the application's or a kind's, is dark.
bool AnyPaletteDark()
{
    if (IsDark(QGuiApplication::palette())) return true;
    for (const char* kind : kThemedKinds)
        if (IsDark(QApplication::palette(kind))) return true;
    return false;
}

// Follows the desktop when its theme changes while the program runs (the GTK
// theme also reports its settings once, shortly after start): the palettes it
// gives again are answered with the light one, once the change is over.
class ThemeWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool change = event->type() == QEvent::ThemeChange ||
                            (event->type() == QEvent::ApplicationPaletteChange && watched == qApp);
        if (change && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                KeepDesignPalette();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};

}  // namespace

ToolkitStart::ToolkitStart()
{
    if (qEnvironmentVariableIsSet(kNoBridge)) return;
    qputenv(kNoBridge, "1");
    set_ = true;
}

void ToolkitStart::finish()
{
    if (!set_) return;
    qunsetenv(kNoBridge);
    set_ = false;
}

void LoadToolkitTranslations(const QStringList& catalogues)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    for (const QString& name : catalogues) {
        auto translator = std::make_unique<QTranslator>(qApp);
        if (translator->load(spanish, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.release());
        } else {
            std::fprintf(stderr, "Tolvex: no se encontró la traducción %s_es en %s (paquete qt6-translations-l10n)\n",
                         qPrintable(name), qPrintable(folder));
        }
    }
}

void KeepDesignPalette()
{
    static QPointer<ThemeWatcher> watcher;
    if (!watcher) {
        watcher = new ThemeWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
    if (!AnyPaletteDark()) return;
    const QPalette light = LightPalette();
    QApplication::setPalette(light);
    for (const char* kind : kThemedKinds) QApplication::setPalette(light, kind);
    QToolTip::setPalette(light);
}

}  // namespace tolvex
