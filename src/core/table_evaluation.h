// What a converter window shows, told from its table alone, without building the
// window: the unit finder's answers and the table tests read the windows this way.
//
// Each function takes a window's table (the setup of a base-field window, the setup
// of a shared-handler window, or the network of a linked window with its unit
// fields), the number n of a unit field "Edit<n>" and a text typed into it, and
// gives the text of every unit field of a freshly opened window once that text has
// been typed into Edit<n>, key by key, over the field's "0" (selected first, as a
// person would select it), by field number. Each key runs the window's handlers as
// the window runs them, so a write that leaves a field's text as it was sets off
// nothing, as in the window. The typed field shows the typed text,
// unless the window itself rewrites it.
//
// Texts, typed and shown, use the decimal separator in force (DecimalSeparator()):
// the window reads "0,5" where the separator is ",". The answer is empty when the
// typed text is not a complete number, when n names no unit field of the table,
// and when the window would answer the text with a message instead (a value beyond
// one of the limits in its table, or beyond the double range). Limits that a window
// sets in its own code (its hooks) are not known here: within them the texts are
// the window's.
//
//     const auto shown = ShownAfterTyping(VelocityUnits(), 1, QStringLiteral("100"));
//     // (*shown)[3] is the text of Edit3 (m/seg) after typing 100 km/hora.
#pragma once

#include "link_table.h"
#include "shared_handler_converter.h"
#include "standard_converter.h"
#include "unit_placement.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tolvex {

// The texts of a window's unit fields, by field number.
using ShownTexts = std::map<int, QString>;

// A window built on one base field (StandardConverter). With no texts because the
// base field's own guard answers, `message` (when given) is that guard's message.
std::optional<ShownTexts> ShownAfterTyping(const StandardConverterSetup& table, int field, const QString& typed,
                                           QString* message = nullptr);
// A window whose fields share one change handler (SharedHandlerConverter).
std::optional<ShownTexts> ShownAfterTyping(const SharedHandlerSetup& table, int field, const QString& typed,
                                           QString* message = nullptr);
// A window built on a network of links (LinkedConverter): its network and the unit
// fields of its table.
std::optional<ShownTexts> ShownAfterTyping(const LinkNetwork& network, const std::vector<UnitPlacement>& units,
                                           int field, const QString& typed);

}  // namespace tolvex
