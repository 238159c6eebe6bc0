// The status tick's exchanges with the board, as a request of the board link.
#include "UI/mainwindow/statuspoller.h"

#include "UI/mainwindow/statushub.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"
#include "serial/serialobject.h"

#include <exception>

std::optional<StatusReadings> StatusPoller::exchange(SerialObject &serial, bool withEndstops, bool printing,
                                                     int nozzleOffset, const std::atomic<bool> &stop)
{
    StatusReadings r;
    r.endstopsAsked = withEndstops;
    r.printing = printing;
    if (stop.load())
        return std::nullopt;
    try {
        exchangeAll(serial, r, nozzleOffset, stop);
    } catch (const std::exception &) {
        // A channel without a port: the readings stay as far as they got,
        // as failed replies read, and the next tick asks again.
    }
    if (stop.load())
        return std::nullopt;
    return r;
}

void StatusPoller::exchangeAll(SerialObject &serial, StatusReadings &r, int nozzleOffset,
                               const std::atomic<bool> &stop)
{
    // A silent board costs every exchange its whole time-out, and a stop must not wait behind them.
    const auto giveWay = [&serial, &stop] {
        return stop.load() || serial.boardSilent() || BoardLink::instance()->stopWaiting();
    };
    r.filamentPresent = boardprotocol::readFilament(serial.serialCheckCode(QStringLiteral("M113")));
    if (giveWay())
        return;
    r.temperatureReply = serial.hostHeartCheckTemperature();
    if (giveWay())
        return;
    if (r.endstopsAsked)
        r.endstopReply = serial.serialCheckCode(QStringLiteral("M119"));
    if (giveWay())
        return;
    if (r.printing) {
        r.positionReply = serial.serialCheckCode(QStringLiteral("M114"));
    } else if (const std::optional<TemperatureReading> t = readTemperatures(r.temperatureReply, nozzleOffset)) {
        // The idle fan follows a reading only: a failed one is no cold nozzle.
        serial.serialCheckCode(t->currentNozzle > kWarmNozzle ? QStringLiteral("M106") : QStringLiteral("M107"));
    }
    // The last exchange too may have gone unanswered, or have been refused.
    r.whole = !giveWay();
}

void StatusPoller::poll(bool withEndstops, bool printing, int nozzleOffset, QObject *context, Done done)
{
    auto readings = std::make_shared<std::optional<StatusReadings>>();
    BoardLink::instance()->probe(
        [readings, stop = m_stop, withEndstops, printing, nozzleOffset](SerialObject &serial) {
            *readings = exchange(serial, withEndstops, printing, nozzleOffset, *stop);
        },
        context,
        [readings, done = std::move(done)](const BoardReply &) {
            // A poll that did not run (another one waits, the link has ended)
            // or was stopped has no readings: nothing whole to apply.
            if (done)
                done(readings->value_or(StatusReadings()));
        });
}
