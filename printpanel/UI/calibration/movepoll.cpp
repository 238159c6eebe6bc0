// The calibration pages' "M121" poll, through the board link.
#include "UI/calibration/movepoll.h"

#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"

#include <QtCore/QTimer>

namespace movepoll {

void untilDone(QObject *page, int pollMs, std::function<bool()> waiting, std::function<void()> done)
{
    // Asked again on each round, because the page may have ended its wait while the timer was
    // running.
    if (!waiting())
        return;
    BoardLink::instance()->check(QStringLiteral("M121"), page, [page, pollMs, waiting, done](const BoardReply &reply) {
        // The wait can also end while the question is under way; its answer is then dropped.
        if (!waiting())
            return;
        // A failed reply counts as not finished, so polling simply goes on.
        if (reply.ok() && SerialObject::motionFinished(reply.text)) {
            done();
            return;
        }
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(pollMs)), page,
                           [page, pollMs, waiting, done] { untilDone(page, pollMs, waiting, done); });
    });
}

}  // namespace movepoll
