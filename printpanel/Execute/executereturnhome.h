#pragma once
// Host-driven homing, axis by axis (Z, then X, then Y; or Z alone): a long
// move towards the end-stop, "M119" polled every 100 ms, a back-off and a
// slower second approach. Runs on the GUI thread on single-shot timers; every
// exchange goes through the board link, and the whole wait is bounded.
#include <QElapsedTimer>
#include <QObject>

class SerialObject;

// What a screen implements to learn that homing has finished.
class ReturnHomeListener {
public:
    virtual void checkReturnHomeDone() = 0;
    // Homing did not end within its time (the board stopped answering, or an
    // end-stop never reported); the board has been stopped.
    virtual void returnHomeFailed() {}
};

class CExecuteReturnHome : public QObject {
    Q_OBJECT
public:
    CExecuteReturnHome();
    ~CExecuteReturnHome() override;

    void setObject(ReturnHomeListener *listener);
    void returnHome(bool zOnly);

    static constexpr int POLL_MS = 100;
    static constexpr int Z_BACKOFF_MS = 1300;
    static constexpr int XY_BACKOFF_MS = 400;
    static constexpr int HOMING_LIMIT_MS = 120000;

public slots:
    void zReturnHome();
    void xReturnHome();
    void yReturnHome();
    void checkZTrigger();
    void checkXTrigger();
    void checkYTrigger();

public:
    struct Axis;

private:
    void approach(const Axis &axis, bool &backedOff, const char *slot);
    void check(const Axis &axis, bool &backedOff, const char *slot);
    void onEndstop(const Axis &axis, bool &backedOff, const char *slot, const QString &reply);
    void tellListener();

    ReturnHomeListener *m_listener = nullptr;
    int m_run = 0;          // counts homings: a late answer of an earlier one is ignored
    bool m_homing = false;  // a homing runs for the listener
    QElapsedTimer m_started;
    bool m_zOnly = false;
    bool m_xBackedOff = false;
    bool m_yBackedOff = false;
    bool m_zBackedOff = false;
};

CExecuteReturnHome *ExecuteReturnHome();
