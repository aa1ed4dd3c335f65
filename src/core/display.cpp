/*
 * Turns a stored value into field text and field text back into a number, asking for the decimal
 * separator at each call; rounding alters only the local copy.
 */
#include "display.h"

#include "numeric_edit.h"
#include "services.h"

namespace tolvex {

QString DisplayText(double value, Display display)
{
    switch (display.kind) {
    case Display::Round: value = RoundToDecimals(value, display.decimals); break;
    case Display::RoundDividing: value = RoundToDecimalsDividing(value, display.decimals); break;
    case Display::Plain: break;
    }
    return QString::fromStdString(FormatNumber(value, DecimalSeparator()));
}

ConvertResult ReadText(const QString& text) { return ConvertText(ToNumericText(text), DecimalSeparator()); }

}  // namespace tolvex
