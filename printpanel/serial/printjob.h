#pragma once
// One print job: its state, its streaming thread and its stop request. The
// printing page, the print details and the in-print menu draw it and send it
// requests; nothing here touches a screen. The job lives on the GUI thread;
// its threads reach it (and the pages) only through queued signals.
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "serial/serialobject.h"

class PrintJob : public QObject {
    Q_OBJECT
public:
    // What the job is doing. The printing page's four print states are coarser
    // (see printStatus): heating and homing is state 0, printing and resuming
    // state 1, pausing and paused state 2, every ending state 3.
    enum class State {
        Idle,       // made, the file not yet accepted
        Heating,    // heating and homing, the start move; nothing streamed yet
        Printing,   // homed (or resumed) and printing or about to stream
        Pausing,    // a pause asked for; the head is on its way to the park corner
        Paused,     // parked, heaters off
        Resuming,   // a resume asked of the print loop; it reheats and restores
        Stopping,   // a cancel under way: the loop quits, the head parks
        Finishing,  // the file has been sent; the head parks at the end
        Finished,   // printed to the end
        Cancelled,  // cancelled and parked
        Failed,     // ended with an error (unreadable file, board not taking lines)
    };
    Q_ENUM(State)

    // The moves whose end the job waits for ("M121" answered "F").
    enum class MoveWait { StartPosition, Park, EndPark };
    Q_ENUM(MoveWait)

    // The page's print states (m_printStatus of the printing page).
    enum PrintStatus { Initial = 0, PrintingStatus = 1, PausedStatus = 2, Ending = 3 };

    // The path is handed over once: the streaming thread prints this file.
    PrintJob(SerialObject *link, const QString &path, QObject *parent = nullptr);
    ~PrintJob() override;

    // The job of the open printing page, or of a page that has gone while its
    // thread still stops; null without one. GUI thread.
    static PrintJob *current();

    // The transition table: true when `to` may follow `from`.
    static bool allowed(State from, State to);
    static const char *stateName(State s);
    static int printStatusOf(State s);
    static bool ended(State s) { return s == State::Finished || s == State::Cancelled || s == State::Failed; }

    State state() const { return m_state.load(); }
    int printStatus() const { return printStatusOf(state()); }
    // GUI thread. False (logged, nothing changed) when the table forbids it.
    bool moveTo(State next);

    QString path() const { return m_path; }
    bool streamStarted() const { return m_streamStarted.load(); }
    bool startPositionReached() const { return m_startPositionReached.load(); }
    void setStartPositionReached() { m_startPositionReached.store(true); }
    // The progress as the page shows it (0.0 to 1.0).
    float progress() const { return m_progress.load(); }
    void setProgress(float p) { m_progress.store(p); }
    // Seconds printed so far; any thread.
    int buildTime() const;
    // One more second printed; returns the new total.
    int addSecond();

    // Starts the streaming thread, which runs the channel's print loop on the
    // path. False when the thread cannot be made (or was started before).
    bool startStreaming();
    // Requests of the screens, the slicer and the clouds to the print loop.
    void requestPause();
    void requestResume();
    // Ends every wait of the print loop at its next poll; the loop then
    // stops sending, sends "M107" and reports printQuit.
    void requestStop();
    bool stopRequested() const { return m_stopRequested.load(); }

    // Polls "M121" through the board link, one poll at a time, kMovePollMs
    // after the last answer (the first after firstDelayMs), until the moves
    // are done: then movesDone(which). The wait is bounded by time, on the GUI
    // thread's own clock, whatever the link is doing: movesStuck(which) once
    // the moves were not done within kMoveWaitBoundMs (scaled). A board that
    // answers nothing ends the job as the silence watch says. GUI thread.
    void waitForMoves(MoveWait which, int firstDelayMs);

    // The file's own heat wait, while the board holds the print for it.
    SerialObject::HeatWait heatWait() const;

    // The page is going: the job stops its loop and its polls and deletes
    // itself once its threads have left; the caller never waits for them.
    // True when the loop was still running: the job then has the board link
    // stop the board (BoardLink::stop) once the loop has sent its last line.
    // The page's own end codes go through the board link after the loop's
    // last line (at once when no loop runs).
    bool release(std::function<void(SerialObject &)> endCodes = {});
    bool threadsRunning() const;

    static constexpr int kMovePollMs = 500;
    // A move wait ends after this long (scaled) even when the board answers.
    static constexpr int kMoveWaitBoundMs = 120000;
    // As the print loop's stall limit: no reply for this long, to any exchange
    // of anyone's, is a board that stopped answering. The job looks this often
    // (scaled), so it tells within a second of the limit whatever is in flight.
    static constexpr int kSilentBoardMs = 60000;
    static constexpr int kSilenceWatchMs = 1000;
    // The streaming thread waits this long for an earlier job's loop to leave.
    static constexpr int kLoopFreePollMs = 10;

signals:
    void stateChanged(PrintJob::State state);
    // The print loop's reports, relayed from the streaming thread.
    void sendPrintPersent(float persent);
    void printStart();
    void readM25();
    void printPause();
    void printResume();
    void printQuit();
    void printOver();
    // The loop gave up, or the board answered nothing for kSilentBoardMs
    // (told once, by the job itself, whatever the loop is doing).
    void printError(const QString &reason);
    void movesDone(PrintJob::MoveWait which);
    // A resume asked of the loop did not reach it (the board is silent): the
    // job is paused again.
    void resumeFailed();
    void movesStuck(PrintJob::MoveWait which);

private:
    class MovePoll;
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void spawn(std::function<void()> body);
    void reap();
    void streamBody();
    void watchSilence();

    SerialObject *m_link;
    const QString m_path;
    std::atomic<State> m_state{State::Idle};
    std::atomic<bool> m_streamStarted{false};
    std::atomic<bool> m_startPositionReached{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_loopEnded{false};  // the loop reported its quit or its finish
    std::atomic<bool> m_silenceTold{false};  // the job told the board's silence: the loop's own error is not relayed
    QTimer m_silenceWatch;
    bool m_loopRunning = false;  // under m_mutex: the streaming thread is in (or waits for) the loop
    mutable std::mutex m_mutex;  // guards m_buildTime, m_loopRunning and m_endCodes
    int m_buildTime = 0;
    std::function<void(SerialObject &)> m_endCodes;  // under m_mutex; set by release
    std::list<std::unique_ptr<Worker>> m_workers;  // GUI thread only
    std::vector<QPointer<QObject>> m_movePolls;    // GUI thread only
    std::vector<QMetaObject::Connection> m_relays;
};
Q_DECLARE_METATYPE(PrintJob::State)
Q_DECLARE_METATYPE(PrintJob::MoveWait)
