// Host-driven homing through the board link.
#include "Execute/executereturnhome.h"

#include "Execute/executegetserialobject.h"
#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

// One row of the homing table. The methods below are shared by the axes, which differ only in this
// data.
struct CExecuteReturnHome::Axis {
    const char *approach;
    int field;            // of the "M119" reply, counted from 1, split at single blanks
    const char *triggered;
    const char *backOff;
    // How long the back-off runs before "M112" cuts it short. With feed rates in mm/min, Z at F300
    // moves 5 mm/s, about 6.5 mm in 1300 ms; X and Y at F1000 cover about 6.7 mm in 400 ms.
    int backOffMs;
    const char *secondApproach;
};

// Rows are filled by position, so they must stay in the order z, x, y. The table has to be static:
// timers and reply handlers keep references to its rows, and onEndstop() tells the axes apart by
// address.
static const struct {
    CExecuteReturnHome::Axis z, x, y;
} kAxes = {
    {"G1 Z1000 F300", 5, "Z-max:1", "G1 Z-1000 F300", CExecuteReturnHome::Z_BACKOFF_MS, "G1 Z1000 F300"},
    {"G1 X1000 F2000", 3, "X-max:1", "G1 X-1000 F1000", CExecuteReturnHome::XY_BACKOFF_MS, "G1 X1000 F1000"},
    {"G1 Y-1000 F2000", 4, "Y-max:1", "G1 Y1000 F1000", CExecuteReturnHome::XY_BACKOFF_MS, "G1 Y-1000 F1000"},
};

namespace {
BoardLink *board() { return BoardLink::instance(); }
}  // namespace

CExecuteReturnHome::CExecuteReturnHome()
{
    qCritical() << "Execute/executereturnhome.cpp" << "CExecuteReturnHome";
}

CExecuteReturnHome::~CExecuteReturnHome()
{
    qCritical() << "~CExecuteReturnHome";
}

// Call this before returnHome(): it clears m_homing, and without a listener the first check only
// stops the board.
void CExecuteReturnHome::setObject(ReturnHomeListener *listener)
{
    // The page that asked leaves while the head still moves: the board stops.
    if (listener == nullptr && m_homing)
        board()->check(QStringLiteral("M112"));
    m_homing = false;
    m_listener = listener;
    // A new listener starts a new homing: answers for the old one are ignored.
    ++m_run;
}

// The clock starts once here, so the time limit covers all axes together. X and Y are started
// later by onEndstop().
void CExecuteReturnHome::returnHome(bool zOnly)
{
    m_zOnly = zOnly;
    m_homing = true;
    m_started.start();
    zReturnHome();
}

// Sends the first, long move and begins to poll once the board has answered it. The handler keeps
// a copy of the run number, so an answer that arrives after setObject() starts no polling.
void CExecuteReturnHome::approach(const Axis &axis, bool &backedOff, const char *slot)
{
    backedOff = false;
    const int run = m_run;
    board()->send(QString::fromLatin1(axis.approach), this, [this, run, slot](const BoardReply &) {
        if (run == m_run)
            QTimer::singleShot(0, this, slot);
    });
}

// SLOT() strings are looked up at run time, so the check methods must remain slots under these
// names; the compiler would not notice a mismatch.
void CExecuteReturnHome::zReturnHome() { approach(kAxes.z, m_zBackedOff, SLOT(checkZTrigger())); }
void CExecuteReturnHome::xReturnHome() { approach(kAxes.x, m_xBackedOff, SLOT(checkXTrigger())); }
void CExecuteReturnHome::yReturnHome() { approach(kAxes.y, m_yBackedOff, SLOT(checkYTrigger())); }

void CExecuteReturnHome::checkZTrigger() { check(kAxes.z, m_zBackedOff, SLOT(checkZTrigger())); }
void CExecuteReturnHome::checkXTrigger() { check(kAxes.x, m_xBackedOff, SLOT(checkXTrigger())); }
void CExecuteReturnHome::checkYTrigger() { check(kAxes.y, m_yBackedOff, SLOT(checkYTrigger())); }

// m_homing is cleared before the call, so a listener that detaches itself inside it does not send
// another "M112".
void CExecuteReturnHome::tellListener()
{
    m_homing = false;
    if (m_listener != nullptr)
        m_listener->checkReturnHomeDone();
}

// One poll: the listener and the time limit are tested before the board is asked, and the reply
// goes on to onEndstop().
void CExecuteReturnHome::check(const Axis &axis, bool &backedOff, const char *slot)
{
    if (m_listener == nullptr) {
        board()->check(QStringLiteral("M112"));
        return;
    }
    if (m_started.isValid() && m_started.elapsed() > tessaro::scaledMs(HOMING_LIMIT_MS)) {
        // An end-stop that never reports (or a silent board): the wait ends, told.
        qCritical() << "Execute/executereturnhome.cpp" << "homing did not end in time";
        board()->check(QStringLiteral("M112"));
        // Cleared first so that setObject(nullptr) does not send "M112" a second time.
        m_homing = false;
        // Kept in a local because setObject(nullptr) drops the member. The listener is told last,
        // when the old homing is fully closed.
        ReturnHomeListener *listener = m_listener;
        setObject(nullptr);
        listener->returnHomeFailed();
        return;
    }
    const int run = m_run;
    board()->check(QStringLiteral("M119"), this, [this, run, &axis, &backedOff, slot](const BoardReply &r) {
        if (run == m_run)
            onEndstop(axis, backedOff, slot, r.text);
    });
}

// An axis needs two hits. The first stops the move, backs off and starts the second approach; the
// next one, with backedOff set, ends the axis. A full homing thus runs through Z, X and Y with two
// hits each, and then tells the listener.
void CExecuteReturnHome::onEndstop(const Axis &axis, bool &backedOff, const char *slot, const QString &reply)
{
    if (m_listener == nullptr) {
        board()->check(QStringLiteral("M112"));
        return;
    }
    const int run = m_run;
    const QString field = boardprotocol::readEndstopField(reply, axis.field);
    if (field == QLatin1String(axis.triggered)) {
        board()->check(QStringLiteral("M112"));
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
        // Set before the second approach, so that the next hit counts as the final one.
        backedOff = true;
        board()->send(QString::fromLatin1(axis.backOff));
        // The back-off runs for its time; then the slower second approach.
        QTimer::singleShot(static_cast<int>(tessaro::scaledMs(axis.backOffMs)), this, [this, run, &axis, slot] {
            // setObject() may have been called during the wait; the old homing must then send no
            // more moves.
            if (run != m_run)
                return;
            // Ends the back-off move, whose distance of 1000 is far more than wanted, before the
            // direction turns.
            board()->check(QStringLiteral("M112"));
            board()->send(QString::fromLatin1(axis.secondApproach), this, [this, run, slot](const BoardReply &) {
                if (run == m_run)
                    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(POLL_MS)), this, slot);
            });
        });
        return;
    }
    // Any field other than the triggered text leads here, so an unexpected reply costs one more
    // poll and does not end the homing.
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(POLL_MS)), this, slot);
}

CExecuteReturnHome *ExecuteReturnHome()
{
    static CExecuteReturnHome ExecuteReturnHome;
    return &ExecuteReturnHome;
}
