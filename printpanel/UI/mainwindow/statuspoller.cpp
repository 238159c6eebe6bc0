// The status tick's exchanges with the board, as a request of the board link.
#include "UI/mainwindow/statuspoller.h"

#include "UI/mainwindow/statushub.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"
#include "serial/serialobject.h"

std::optional<StatusReadings> StatusPoller::exchange(SerialObject &serial, bool withEndstops, bool printing,
                                                     int nozzleOffset, const std::atomic<bool> &stop)
{
    StatusReadings r;
    r.endstopsAsked = withEndstops;
    r.printing = printing;
    if (stop.load())
        return std::nullopt;
    r.filamentPresent = boardprotocol::readFilament(serial.serialCheckCode(QStringLiteral("M113")));
    if (stop.load())
        return std::nullopt;
    r.temperatureReply = serial.hostHeartCheckTemperature();
    if (withEndstops && !stop.load())
        r.endstopReply = serial.serialCheckCode(QStringLiteral("M119"));
    if (stop.load())
        return std::nullopt;
    if (printing) {
        r.positionReply = serial.serialCheckCode(QStringLiteral("M114"));
    } else {
        const int nozzle = readTemperatures(r.temperatureReply, nozzleOffset).currentNozzle;
        serial.serialCheckCode(nozzle > kWarmNozzle ? QStringLiteral("M106") : QStringLiteral("M107"));
    }
    return r;
}

void StatusPoller::poll(bool withEndstops, bool printing, int nozzleOffset, QObject *context, Done done)
{
    using Result = std::optional<StatusReadings>;
    BoardLink::instance()->run<Result>(
        [stop = m_stop, withEndstops, printing, nozzleOffset](SerialObject &serial) {
            return exchange(serial, withEndstops, printing, nozzleOffset, *stop);
        },
        context,
        [done = std::move(done)](const Result &readings) {
            if (readings && done)
                done(*readings);
        });
}
