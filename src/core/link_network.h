// Converters without a single base field: the fields form a network in which each
// field's change handler writes a few neighbours by fixed factors, every write runs
// the neighbour's own handler, and busy flags stop the update from coming back.
//
// A link says what one handler writes into one neighbour:
//
//     To(4, {10000}, D7).unless(SquareCentimetreBusy)
//
// reads "Edit4 := the handler's value × 10000, shown with the display D7, skipped
// while Edit4 is ActiveEdit or SquareCentimetreBusy is set". The factors multiply
// the source value one after the other, left to right, in extended precision; the
// product is stored unrounded, then shown. A window states each source's links
// once, in the order they are made, and its handlers call makeLinks.
#pragma once

#include "converter_core.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace tolvex {

struct Link {
    int target = 0;                        // "Edit<target>"
    std::vector<long double> factors;      // applied to the source value, left to right
    Display display = Rounded(6);
    std::vector<const bool*> busyFlags;    // any of them set skips the link
    bool skipWhenActive = true;            // the target is ActiveEdit: skipped
    bool onlyFromActive = false;           // made only while the source is ActiveEdit
    bool handOver = false;                 // the target becomes ActiveEdit, then is written
    int from = 0;                          // the value multiplied: 0 for the source's own
    bool copyText = false;                 // the target takes the source's value and its text as is

    // A fixed text instead of the product, when another field shows a given text;
    // the target's stored value is then left as it was.
    struct FixedText {
        int field;
        QString shows;
        QString write;
    };
    std::optional<FixedText> fixedText;

    // Runs instead of letting the failure go on, when the write or anything that
    // it sets off fails (a value beyond the double range).
    std::function<void()> recovery;

    Link& unless(const bool& busy)
    {
        busyFlags.push_back(&busy);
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
    Link& guarded(std::function<void()> onFailure)
    {
        recovery = std::move(onFailure);
        return *this;
    }

    // Factors chosen by the source field's Tag, applied after `factors`: one link
    // shared by several sources, each with its own factor.
    std::map<int, long double> factorsByTag;
    Link& byTag(std::map<int, long double> table)
    {
        factorsByTag = std::move(table);
        return *this;
    }
};

// Edit<target> := source value × factors…, shown with `display`.
inline Link To(int target, std::initializer_list<long double> factors, Display display)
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

class LinkedConverter : public ConverterWindow {
    Q_OBJECT
public:
    explicit LinkedConverter(QWidget* owner);

protected:
    // The links that the handler of Edit<source> makes, in order.
    void on(int source, std::vector<Link> links);
    // The window's busy flags, all cleared by ClearBusyFlags.
    void busyFlags(std::initializer_list<bool*> flags) { busy_ = flags; }
    void ClearBusyFlags();
    // A new update starts in the field: no hub is busy, and the field is ActiveEdit.
    void StartUpdate(NumericEdit* f);
    // By default every key that goes down in a field starts a new update.
    void keyDown(NumericEdit* f, QKeyEvent* event) override;

    // Makes every link of the source in order; a link that is skipped writes nothing.
    void makeLinks(NumericEdit* source);
    // Makes one link of the source (by its place in the source's list, from 0).
    // Returns false when it was skipped.
    bool makeLink(NumericEdit* source, size_t index);
    bool makeLink(NumericEdit* source, const Link& link);

    // Stores the field's text as its value; false, with nothing stored, when the text
    // is not a number or lies beyond the double range.
    bool ReadSilently(NumericEdit* f);

    // The same links for each of several sources.
    void onEach(std::initializer_list<int> sources, const std::vector<Link>& links);
    // A field's Tag, the number that a shared handler chooses by: the field's own
    // number unless SetTag gave it another.
    static int Tag(const QWidget* f);
    static void SetTag(QWidget* f, int tag);

    // Stores the field's text as its value with no message of the window's own: a
    // text that is not a number, or one beyond the double range, is a failure that
    // stops the handler and goes on to the general error report.
    void ReadOrFail(NumericEdit* f);

    // Runs `steps` inside one error trap: a failure raised by them, or by any handler
    // that one of their writes sets off, stops them, and `onFailure` runs instead of
    // the general error report.
    void Trapped(const std::function<void()>& steps, const std::function<void()>& onFailure);

    // Bounded re-entry of a handler that may run again inside itself (through the
    // handlers its writes set off): `body` runs unless the field's handler is already
    // running `maxDepth` deep. Returns false when it did not run.
    bool Bounded(const NumericEdit* f, int maxDepth, const std::function<void()>& body);
    // How deep the field's handler runs at this moment (0 when it is not running).
    int depthOf(const NumericEdit* f) const;

private:
    std::map<int, std::vector<Link>> links_;
    std::vector<bool*> busy_;
    std::map<int, int> depth_;
};

}  // namespace tolvex
