// The services in force, the shorthands that show messages through them, and the
// title and decimal separator they use. No implementation of a service is here:
// the Qt ones (qt_services.cpp, qt_file_services.cpp) and the test recorders are
// installed into services(); qt_services.cpp calls into qt_file_services.cpp, and
// both call into this file, never the other way.
#include "services.h"

#include <QLocale>

namespace tolvex {

namespace {
char gSeparator = ',';
}  // namespace

Services& services()
{
    static Services s;
    return s;
}

QString applicationTitle() { return QStringLiteral("Tolvex - conversor de unidades"); }

char DecimalSeparator() { return gSeparator; }

void SetDecimalSeparator(char separator) { gSeparator = separator == ',' ? ',' : '.'; }

void ReadDecimalSeparatorFromLocale()
{
    const QString point = QLocale().decimalPoint();
    SetDecimalSeparator(point == QLatin1String(",") ? ',' : '.');
}

MessageAnswer ShowOwnedBox(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                           MessageButtons buttons)
{
    return services().messages->show({MessageKind::Owned, owner, caption, text, icon, buttons});
}

MessageAnswer ShowOwnerlessBox(const QString& caption, const QString& text, MessageIcon icon, MessageButtons buttons)
{
    return services().messages->show({MessageKind::Ownerless, nullptr, caption, text, icon, buttons});
}

void ShowPlainMessage(const QString& text)
{
    services().messages->show({MessageKind::Plain, nullptr, applicationTitle(), text, MessageIcon::None,
                               MessageButtons::Ok});
}

void ReportError(const QString& text)
{
    services().messages->show({MessageKind::ErrorReport, nullptr, applicationTitle(), text, MessageIcon::Error,
                               MessageButtons::Ok});
}

QList<KeyStroke> KeypadDigits(const QString& digits)
{
    QList<KeyStroke> keys;
    for (QChar c : digits) keys.append({Qt::Key_0 + (c.unicode() - '0'), Qt::KeypadModifier, QString(c)});
    return keys;
}

}  // namespace tolvex
