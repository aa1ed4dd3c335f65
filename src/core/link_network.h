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


private:
    std::map<int, std::vector<Link>> links_;
    std::vector<bool*> busy_;
};

}  // namespace tolvex
