// The status tick's exchanges with the board, off the GUI thread.
#include "UI/mainwindow/statuspoller.h"

#include "UI/mainwindow/statushub.h"
#include "serial/boardprotocol.h"
#include "serial/serialobject.h"

void StatusPoller::poll(bool withEndstops, bool printing, int nozzleOffset)
{
    StatusReadings r;
    r.endstopsAsked = withEndstops;
    r.printing = printing;
    if (m_serial == nullptr || m_stop.load())
        return;
    r.filamentPresent = boardprotocol::readFilament(m_serial->serialCheckCode(QStringLiteral("M113")));
    if (m_stop.load())
        return;
    r.temperatureReply = m_serial->hostHeartCheckTemperature();
    if (withEndstops && !m_stop.load())
        r.endstopReply = m_serial->serialCheckCode(QStringLiteral("M119"));
    if (m_stop.load())
        return;
    if (printing) {
        r.positionReply = m_serial->serialCheckCode(QStringLiteral("M114"));
    } else {
        const int nozzle = readTemperatures(r.temperatureReply, nozzleOffset).currentNozzle;
        m_serial->serialCheckCode(nozzle > kWarmNozzle ? QStringLiteral("M106") : QStringLiteral("M107"));
    }
    emit readingsReady(r);
}
