// Host-driven homing through the command channel.
#include "Execute/executereturnhome.h"

#include "Execute/executegetserialobject.h"
#include "serial/boardprotocol.h"
#include "platform/timescale.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

struct CExecuteReturnHome::Axis {
    const char *approach;
    int field;            // of the "M119" reply, counted from 1, split at single blanks
    const char *triggered;
    const char *backOff;
    int backOffMs;
    const char *secondApproach;
};

static const struct {
    CExecuteReturnHome::Axis z, x, y;
} kAxes = {
    {"G1 Z1000 F300", 5, "Z-max:1", "G1 Z-1000 F300", CExecuteReturnHome::Z_BACKOFF_MS, "G1 Z1000 F300"},
    {"G1 X1000 F2000", 3, "X-max:1", "G1 X-1000 F1000", CExecuteReturnHome::XY_BACKOFF_MS, "G1 X1000 F1000"},
    {"G1 Y-1000 F2000", 4, "Y-max:1", "G1 Y1000 F1000", CExecuteReturnHome::XY_BACKOFF_MS, "G1 Y-1000 F1000"},
};

CExecuteReturnHome::CExecuteReturnHome() : m_channel(ExecuteGetSerialObject()->serial())
{
    qCritical() << "Execute/executereturnhome.cpp" << "CExecuteReturnHome";
}

CExecuteReturnHome::~CExecuteReturnHome()
{
    qCritical() << "~CExecuteReturnHome";
}

void CExecuteReturnHome::setObject(ReturnHomeListener *listener)
{
    m_listener = listener;
}

void CExecuteReturnHome::returnHome(bool zOnly)
{
    m_zOnly = zOnly;
    zReturnHome();
}

void CExecuteReturnHome::zReturnHome()
{
    m_zBackedOff = false;
    m_channel->serialSendCode(kAxes.z.approach);
    checkZTrigger();
}

void CExecuteReturnHome::xReturnHome()
{
    m_xBackedOff = false;
    m_channel->serialSendCode(kAxes.x.approach);
    checkXTrigger();
}

void CExecuteReturnHome::yReturnHome()
{
    m_yBackedOff = false;
    m_channel->serialSendCode(kAxes.y.approach);
    checkYTrigger();
}

void CExecuteReturnHome::checkZTrigger() { check(kAxes.z, m_zBackedOff, SLOT(checkZTrigger())); }
void CExecuteReturnHome::checkXTrigger() { check(kAxes.x, m_xBackedOff, SLOT(checkXTrigger())); }
void CExecuteReturnHome::checkYTrigger() { check(kAxes.y, m_yBackedOff, SLOT(checkYTrigger())); }

void CExecuteReturnHome::tellListener()
{
    if (m_listener != nullptr)
        m_listener->checkReturnHomeDone();
}

void CExecuteReturnHome::check(const Axis &axis, bool &backedOff, const char *slot)
{
    const QString field = boardprotocol::readEndstopField(m_channel->serialCheckCode("M119"), axis.field);
    if (field == QLatin1String(axis.triggered)) {
        m_channel->serialCheckCode("M112");
        if (backedOff) {
            if (&axis == &kAxes.z) {
                if (m_zOnly) {
                    qDebug() << "zReturnHome completed";
                    tellListener();
                } else {
                    xReturnHome();
                }
            } else if (&axis == &kAxes.x) {
                yReturnHome();
            } else {
                qDebug() << "returnHome completed";
                tellListener();
            }
            return;
        }
        backedOff = true;
        m_channel->serialSendCode(axis.backOff);
        tessaro::scaledSleepMs(axis.backOffMs);
        m_channel->serialCheckCode("M112");
        m_channel->serialSendCode(axis.secondApproach);
    }
    if (m_listener != nullptr) {
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(POLL_MS)), this, slot);
    } else {
        m_channel->serialCheckCode("M112");
    }
}

CExecuteReturnHome *ExecuteReturnHome()
{
    static CExecuteReturnHome ExecuteReturnHome;
    return &ExecuteReturnHome;
}
