/*
 * Keeps posted keys in one unsorted queue, searched afresh for the earliest before each delivery,
 * since handling a key may add others.
 */
#include "driven_keys.h"

#include "wait_until.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tolvex::test {

void DrivenKeys::post(QWidget* target, const QList<KeyStroke>& keys, int spacingMs)
{
    std::int64_t at = now_;
    for (const KeyStroke& k : keys) {
        // From 100 with a spacing of 20, two keys fall due at 120 and 140.
        at += spacingMs;
        queue_.push_back(Due{at, posted_++, target, k});
    }
}

void DrivenKeys::advance(int ms)
{
    const std::int64_t until = now_ + ms;
    for (;;) {
        const auto next = std::min_element(queue_.begin(), queue_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next == queue_.end() || next->at > until) break;
        // Copied and erased before the events run, as a handler that posts keys may invalidate the
        // iterator.
        const Due due = *next;
        queue_.erase(next);
        now_ = std::max(now_, due.at);
        if (due.target) {
            QCoreApplication::postEvent(due.target, new QKeyEvent(QEvent::KeyPress, due.key.key, due.key.modifiers, due.key.text));
            QCoreApplication::postEvent(due.target, new QKeyEvent(QEvent::KeyRelease, due.key.key, due.key.modifiers, due.key.text));
        }
        ProcessPendingEvents();
    }
    now_ = until;
}

void DrivenKeys::runOut()
{
    // Delivered keys may post later ones, hence another round until none is left.
    while (!queue_.empty()) {
        std::int64_t last = now_;
        for (const Due& d : queue_) last = std::max(last, d.at);
        advance(static_cast<int>(last - now_));
    }
}

}  // namespace tolvex::test
