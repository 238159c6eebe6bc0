#pragma once
// The calibration pages' wait for a move: "M121" through the board link, one
// poll at a time, the next pollMs (scaled) after the answer, so that polls
// never pile up behind a slow board. The page's own bound ends the wait.
#include <QtCore/QObject>
#include <functional>

namespace movepoll {

// Polls while `waiting()` holds (asked before each poll and at each answer);
// calls `done` once the board reports its moves finished. The answers and
// timers belong to `page`: nothing is called once it is gone.
void untilDone(QObject *page, int pollMs, std::function<bool()> waiting, std::function<void()> done);

}  // namespace movepoll
