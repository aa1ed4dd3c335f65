// Keys that the program posts to its own widgets (services().keys), held on a
// clock that the test drives instead of the wall clock: advance(ms) delivers, in
// their order, the keys whose time has come, each as the real service delivers
// it (a key press and release posted to the widget, if it still exists), so that
// a test runs at the machine's speed and replays the same way every time.
#pragma once

#include "core/services.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace tolvex::test {

class DrivenKeys : public KeyService {
public:
    void post(QWidget* target, const QList<KeyStroke>& keys, int spacingMs) override;
    // Moves the clock `ms` on, delivering each key due meanwhile (keys posted by
    // what a delivered key does are due from its own time on); the events that a
    // key causes are processed before the next one.
    void advance(int ms);
    // Delivers every key still waiting, however far ahead.
    void runOut();
    std::size_t pending() const { return queue_.size(); }

private:
    struct Due {
        std::int64_t at;
        std::uint64_t order;
        QPointer<QWidget> target;
        KeyStroke key;
    };
    std::vector<Due> queue_;
    std::int64_t now_ = 0;
    std::uint64_t posted_ = 0;
};

}  // namespace tolvex::test
