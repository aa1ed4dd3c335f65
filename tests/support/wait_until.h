// The one way a test waits: for a condition, with the event loop running, and a
// result that says whether the condition came to hold. Used as
//     ASSERT_TRUE(WaitUntil([&] { return text(1) == "100"; })) << "Edit1 shows " << text(1);
// (Qt Test's QTRY_* macros report to a Qt Test run and, inside a GoogleTest test,
// return early without failing it.)
#pragma once

#include <functional>

namespace tolvex::test {

// How long a test waits for what the program does later (a timer, posted keys, a
// window shown): long enough for a loaded machine, never spent when the condition
// holds sooner.
inline constexpr int kWaitMs = 10000;

// Processes events (timers, posted events, deferred deletes, other processes'
// output) until `condition` holds or `timeoutMs` has passed; returns whether it
// held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kWaitMs);

// For a check that something does not happen: processes the events of the next
// `ms` milliseconds (the period in which the program would do it, e.g. its timer's)
// watching for `change`; returns whether it was seen, at once when it is. Used as
//     EXPECT_FALSE(SeenWithin(60, [&] { return window->Degrees != degrees; })) << "it turned on";
inline bool SeenWithin(int ms, const std::function<bool()>& change) { return WaitUntil(change, ms); }

// Processes events until none is left, timers that are due included, without
// waiting for timers still to come.
void ProcessPendingEvents();

}  // namespace tolvex::test
