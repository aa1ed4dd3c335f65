/*
 * Interprets a link network against a LinkHost. RunHandler finds the field's handler, RunSteps
 * goes through its steps, and a Links step passes links to MakeLink, which decides whether Write
 * may change the target. Showing a changed text runs the target's own handler before control
 * returns, so these functions re-enter each other. Flags and depth counters in the host are what
 * the steps use to cut that recursion short.
 */
#include "link_table.h"

#include "number_rules.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Lowers the count when the scope ends, also when an exception leaves a nested handler; otherwise
// the field would stay counted as running.
struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
};

void RunSteps(const FieldHandler& handler, LinkHost& host, int field, size_t first)
{
    for (size_t i = first; i < handler.steps.size(); ++i) {
        const Step& step = handler.steps[i];
        switch (step.kind) {
        case Step::OnlyTyped:
            if (!host.typedIn(field)) return;
            break;
        case Step::OnlyActive:
            if (host.activeField() != field) return;
            break;
        case Step::UnlessActiveIs:
            if (host.activeField() == step.arg) return;
            break;
        case Step::Busy:
            if (host.flag(step.arg)) return;
            // Nothing resets the flag when the handler ends, so a later return to this step within
            // the same update stops here.
            host.setFlag(step.arg, true);
            break;
        case Step::StopIf:
            if (host.flag(step.arg)) return;
            break;
        case Step::Set:
            host.setFlag(step.arg, true);
            break;
        case Step::Check:
            if (!host.checkField(field)) return;
            break;
        case Step::CheckIfTyped:
            if (host.typedIn(field) && !host.checkField(field)) return;
            break;
        case Step::Read:
            if (!host.readStep(field)) return;
            break;
        case Step::ReadIfTyped:
            if (host.typedIn(field) && !host.readStep(field)) return;
            break;
        case Step::Guard:
            if (!host.guardStep(field)) return;
            break;
        case Step::Links: {
            // `last` is exclusive: arg 0 and last 2 make links 0 and 1.
            const size_t end = step.last < 0 ? handler.links.size() : static_cast<size_t>(step.last);
            for (size_t l = static_cast<size_t>(step.arg); l < end && l < handler.links.size(); ++l)
                MakeLink(host, field, handler.links[l]);
            break;
        }
        case Step::AtMost: {
            int& depth = host.depthIn(field);
            // With arg 2, the first entry raises the depth from 0 to 1 and a nested one from 1 to
            // 2; a third sees 2 and stops.
            if (depth >= step.arg) return;
            ++depth;
            const DepthGuard leave{depth};
            // The remaining steps run inside this call so that the count covers them all; the loop
            // must not run them again.
            RunSteps(handler, host, field, i + 1);
            return;
        }
        }
    }
}

void Write(LinkHost& host, int source, const Link& link)
{
    if (link.fixedText && host.fieldText(link.fixedText->field) == link.fixedText->shows) {
        host.showText(link.target, link.fixedText->write);
        return;
    }
    if (link.copyText) {
        host.store(link.target, host.storedValue(source));
        host.showText(link.target, host.fieldText(source));
        return;
    }
    Extended v = host.storedValue(link.from ? link.from : source);
    for (Extended factor : link.factors) v *= factor;
    // Narrowing throws on overflow before anything is stored or shown, so the target keeps its old
    // value and text.
    const double stored = NarrowChecked(v);
    // Stored before shown, since showing may run the target's handler, which can use the stored
    // value.
    host.store(link.target, stored);
    host.showText(link.target, DisplayText(stored, link.display));
}

}  // namespace

void RunHandler(const LinkNetwork& network, LinkHost& host, int field)
{
    const auto it = network.handlers.find(field);
    if (it != network.handlers.end()) RunSteps(it->second, host, field, 0);
}

bool MakeLink(LinkHost& host, int source, const Link& link)
{
    if (link.onlyFromActive && source != host.activeField()) return false;
    if (link.skipWhenActive && link.target == host.activeField()) return false;
    for (int busy : link.busyFlags) {
        if (host.flag(busy)) return false;
    }
    // Comes before the write so that the target's handler already finds itself active.
    if (link.handOver) host.setActiveField(link.target);
    if (!link.recovers) {
        Write(host, source, link);
        return true;
    }
    try {
        Write(host, source, link);
    } catch (const std::exception&) {
        host.failedLink(source, link);
    }
    // Also reached after a failure that failedLink absorbed, and the source's handler then goes on
    // to its next link.
    return true;
}

}  // namespace tolvex
