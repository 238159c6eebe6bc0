#pragma once
// Requests to the motion-control board. Screens, the status tick, the clouds
// and the LAN ask the board through the one link: every request returns at
// once and runs on the link's own thread, in the order asked; a print that
// streams on its own thread goes on beside it, paced by the channel as ever.
// Every request ends in exactly one outcome, decided here and told to its
// asker: done, with the board's answer, or failed (refused, dropped, withdrawn
// by its asker, or an exchange that failed). The outcome comes back by queued
// call into a context object, on that object's thread, and is dropped when
// the object is gone; the request itself still runs (a stop must reach the
// board after its page has closed).
// A stop goes first: it runs ahead of every request that waits, and the
// request that runs when it is asked writes nothing more until it has run. A
// request asked before a stop then only asks: it writes no code that moves or
// heats (SerialObject::RequestScope). A stop asked while another still waits
// joins it.
// While the board is silent (its last exchange got no reply) a request fails
// at once and is never sent, and one asked before the silence that waited
// through it is dropped: a heat-up or a move would otherwise reach an idle
// printer minutes later, when it answers again. Only stops, "M112"s and one
// probe that watches for the board's return run then.
// A heater off word that an "M112" emptied from the board's queue goes again
// at once (SerialObject::checkCode); when the board did not hear it, the link
// stops the board with both heaters off, tried until it answers.
#include "serial/serialobject.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// How one request to the link ended.
struct BoardReply {
    QString code;  // the code as asked (empty for work and stops)
    QString text;  // the board's reply, or the failure text
    SerialObject::LinkResult result = SerialObject::LinkResult::NoPort;
    bool ok() const { return result == SerialObject::LinkResult::Ok; }
};

class BoardLink : public QObject {
    Q_OBJECT
public:
    // The asker's part: the request's outcome, on the context's thread.
    using Answer = std::function<void(const BoardReply &)>;

    // The link over the process's one channel, made on first use.
    static BoardLink *instance();
    explicit BoardLink(SerialObject *channel);
    ~BoardLink() override;

    // One exchange without a credit wait, as serialCheckCode: queries, "M112".
    void check(const QString &code, QObject *context = nullptr, Answer done = {});
    // One exchange after a free command slot, as serialSendCode: moves, heaters.
    void send(const QString &code, QObject *context = nullptr, Answer done = {});
    // Any work on the channel as one request: nothing else the link runs comes
    // between its exchanges. Done when every exchange it made was answered;
    // otherwise failed with the first that was not. Work dropped before its
    // turn does not run.
    void run(std::function<void(SerialObject &)> work, QObject *context = nullptr, Answer done = {});
    // The same with a result handed to `done` (as the work left it when it failed).
    template <typename R>
    void run(std::function<R(SerialObject &)> work, QObject *context,
             std::function<void(const R &, const BoardReply &)> done)
    {
        auto result = std::make_shared<R>();
        Answer deliver;
        if (done)
            deliver = [result, done = std::move(done)](const BoardReply &outcome) { done(*result, outcome); };
        run([result, work = std::move(work)](SerialObject &channel) { *result = work(channel); }, context,
            std::move(deliver));
    }
    // Work that runs while the board is silent too, so that its return is
    // noticed (nothing else asks it then): the status tick. At most one waits
    // or runs at a time (another fails at once), and a stop goes ahead of it.
    void probe(std::function<void(SerialObject &)> work, QObject *context, Answer done);

    // "M112" and both heaters off, tried again until the board answers them
    // (SerialObject::stopWithHeatersOff), ahead of every request waiting (after
    // the stops asked before it). Whoever asks it has already told a print
    // loop to stop: the loop sends no line after it. It fails only when the
    // program ends first.
    void stop(QObject *context = nullptr, Answer done = {});
    // Both heaters off and nothing stopped (SerialObject::switchHeatersOff),
    // in its place among the requests: never dropped, tried again until the
    // board answers. One asked while another (or a stop) waits joins it.
    void heatersOff(QObject *context = nullptr, Answer done = {});

    // For a thread that may wait (the LAN's, never the GUI's): the outcome of
    // the request, within limitMs of asking. One that has written nothing by
    // then is withdrawn and fails (LinkResult::Withdrawn): it is never sent.
    // One whose frame is out is waited for to its end.
    BoardReply checkAndWait(const QString &code, int limitMs);
    BoardReply sendAndWait(const QString &code, int limitMs);
    BoardReply runAndWait(std::function<void(SerialObject &)> work, int limitMs);

    // A stop waits to run: the request that runs writes nothing more, and
    // work of several exchanges (the status tick) ends.
    bool stopWaiting() const;

    // Requests asked and not yet run to their end.
    int pending() const;
    // Runs what is queued, then ends the link's thread (at exit); later
    // requests fail at once.
    void finish();

    SerialObject *channel() const { return m_channel; }

private:
    struct Request;
    struct Waiter;
    std::unique_ptr<Request> makeRequest(std::function<void(SerialObject &)> work, const QString &code,
                                         QObject *context, Answer done);
    std::unique_ptr<Request> exchangeRequest(const QString &code, bool paced, QObject *context, Answer done);
    BoardReply askAndWait(std::unique_ptr<Request> request, int limitMs);
    void enqueue(std::unique_ptr<Request> request);
    // A stop or "M112" that waits and that `request` can join; under m_mutex.
    Request *joinable(const Request &request) const;
    void workLoop();
    void runOne(Request &request);
    bool finishing() const;
    bool stopWaitingLocked() const;

    SerialObject *const m_channel;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Request>> m_queue;  // under m_mutex; the stops first
    int m_running = 0;                             // under m_mutex: 1 while a request runs
    bool m_probeAsked = false;                     // under m_mutex: a probe waits or runs
    bool m_finishing = false;                      // under m_mutex
    std::atomic<int> m_stopsAsked{0};
    std::thread m_thread;                          // started with the first request
};
