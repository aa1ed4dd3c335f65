// The network of a converter without a single base field, as data: for each field,
// the steps of its change handler and the links it makes. The window installs its
// network (LinkedConverter, link_network.h) and runs it on its fields; the same
// network runs here on plain values, without widgets, to tell what the window shows
// (ShownAfterTyping in table_evaluation.h).
//
// A link says what one handler writes into one neighbour:
//
//     To(4, {10000}, D7).unless(SquareCentimetre)
//
// reads "Edit4 := the handler's value × 10000, shown with the display D7, skipped
// while Edit4 is ActiveEdit or the flag SquareCentimetre is set". The factors
// multiply the source value one after the other, left to right, in extended
// precision; the product is stored unrounded, then shown. Every write runs the
// target's handler before the writer goes on, unless the text it writes is the one
// the field already shows. Flags are numbered from 0 by the network; the window
// gives each a member of its own, and every new update (a key in a field) clears
// them all.
#pragma once

#include "display.h"
#include "core/extended.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace tolvex {

// The flag number that stands for the window's `Propagating`.
inline constexpr int PropagatingFlag = -1;

struct Link {
    int target = 0;                     // "Edit<target>"
    std::vector<Extended> factors;   // applied to the source value, left to right
    Display display = Rounded(6);
    std::vector<int> busyFlags;         // any of them set skips the link
    bool skipWhenActive = true;         // the target is ActiveEdit: skipped
    bool onlyFromActive = false;        // made only while the source is ActiveEdit
    bool handOver = false;              // the target becomes ActiveEdit, then is written
    int from = 0;                       // the value multiplied: 0 for the source's own
    bool copyText = false;              // the target takes the source's value and its text as is
    bool recovers = false;              // a failure goes to the window's linkFailed

    // A fixed text instead of the product, when another field shows a given text;
    // the target's stored value is then left as it was.
    struct FixedText {
        int field;
        QString shows;
        QString write;
    };
    std::optional<FixedText> fixedText;

    Link& unless(int flag)
    {
        busyFlags.push_back(flag);
        return *this;
    }
    // Made even when the target is ActiveEdit.
    Link& evenIntoActive()
    {
        skipWhenActive = false;
        return *this;
    }
    // Made only when the update started in the source (typed there, or handed to it).
    Link& whenSourceActive()
    {
        onlyFromActive = true;
        return *this;
    }
    // Hands the update on: the target becomes ActiveEdit, as if the user were typing
    // there, and is written.
    Link& handingOver()
    {
        handOver = true;
        skipWhenActive = false;
        return *this;
    }
    // Multiplies another field's stored value instead of the source's.
    Link& of(int field)
    {
        from = field;
        return *this;
    }
    Link& textWhen(int field, QString shows, QString write)
    {
        fixedText = FixedText{field, std::move(shows), std::move(write)};
        return *this;
    }
    // When the write, or anything that it sets off, fails (a value beyond the
    // double range), the window's linkFailed answers instead of the error report.
    Link& guarded()
    {
        recovers = true;
        return *this;
    }
};

// Edit<target> := source value × factors…, shown with `display`.
inline Link To(int target, std::initializer_list<Extended> factors, Display display)
{
    Link l;
    l.target = target;
    l.factors = factors;
    l.display = display;
    return l;
}

// Edit<target> takes the source's stored value, and its text unchanged.
inline Link CopyTo(int target)
{
    Link l;
    l.target = target;
    l.copyText = true;
    return l;
}

// One step of a field's change handler; the handler runs its steps in order until
// one of them stops it.
struct Step {
    enum Kind {
        OnlyTyped,       // stops unless the user types in the field (it holds the keyboard focus)
        OnlyActive,      // stops unless the field is ActiveEdit
        UnlessActiveIs,  // stops while Edit<arg> is ActiveEdit
        Busy,            // stops while flag `arg` is set; otherwise sets it
        StopIf,          // stops while flag `arg` is set
        Set,             // sets flag `arg`
        Check,           // CheckNumericText: an empty text empties the window, an unfinished one stops
        CheckIfTyped,    // the same, only while the user types in the field
        Read,            // the window reads the text into the stored value; a failure stops
        ReadIfTyped,     // the same, only while the user types in the field
        Guard,           // the window's own check of the value (its guardField); it may stop
        Links,           // makes the links from `arg` up to `last` (all when -1), in order
        AtMost,          // the rest runs only while the handler runs less than `arg` deep in itself
    };
    Kind kind = Links;
    int arg = 0;
    int last = -1;
};

// The handler of one field: its steps, and the links that its Links steps make.
struct FieldHandler {
    std::vector<Step> steps;
    std::vector<Link> links;
};

struct LinkNetwork {
    int flags = 0;                        // how many flags, numbered from 0
    std::map<int, FieldHandler> handlers; // by field number; a field not listed does nothing
};

// What a network's handlers act on: a window's fields, or plain values.
class LinkHost {
public:
    virtual ~LinkHost() = default;
    virtual QString fieldText(int field) const = 0;
    virtual double storedValue(int field) const = 0;
    virtual void store(int field, double value) = 0;
    // Shows the text in the field; when it differs from the one shown, the field's
    // handler runs before this returns. A failure of that handler goes on from here.
    virtual void showText(int field, const QString& text) = 0;
    virtual int activeField() const = 0;
    virtual void setActiveField(int field) = 0;
    virtual bool typedIn(int field) const = 0;
    virtual bool flag(int number) const = 0;
    virtual void setFlag(int number, bool on) = 0;
    virtual bool checkField(int field) = 0;
    virtual bool readStep(int field) = 0;
    virtual bool guardStep(int field) = 0;
    // A guarded link failed; called inside the handler that catches the failure.
    virtual void failedLink(int source, const Link& link) = 0;
    // How deep the field's handler runs at this moment.
    virtual int& depthIn(int field) = 0;
};

// Runs the handler of Edit<field> on the host.
void RunHandler(const LinkNetwork& network, LinkHost& host, int field);
// Makes one link of Edit<source>; false when it was skipped.
bool MakeLink(LinkHost& host, int source, const Link& link);

}  // namespace tolvex
