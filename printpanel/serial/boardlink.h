#pragma once
// Requests to the motion-control board. Screens, the status tick, the clouds
// and the LAN ask the board through the one link: every request returns at
// once and runs on the link's own thread, in the order asked; a print that
// streams on its own thread goes on beside it, paced by the channel as ever.
// The answer comes back by queued call into a context object, on that
// object's thread, and is dropped when the object is gone; the request itself
// still runs (heaters off must reach the board after its page has closed).
// A stop goes first: it runs ahead of every request that waits, and the
// request that runs when it is asked writes nothing more until it has run. A
// request asked before a stop then only asks: it writes no code that moves or
// heats (SerialObject::RequestScope).
// While the board is silent (its last exchange got no reply) a request is
// answered as failed at once and never sent: a heat-up or a move asked then
// would otherwise reach an idle printer minutes later, when it answers again.
// Only stops, and one probe that watches for the board's return, run then.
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

// How one exchange asked through the link ended.
struct BoardReply {
    QString code;  // the code as asked
    QString text;  // the board's reply, or the channel's failure text
    SerialObject::LinkResult result = SerialObject::LinkResult::NoPort;
    bool ok() const { return result == SerialObject::LinkResult::Ok; }
};

class BoardLink : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const BoardReply &)>;

    // The link over the process's one channel, made on first use.
    static BoardLink *instance();
    explicit BoardLink(SerialObject *channel);
    ~BoardLink() override;

    // Each request returns false when it was refused (the board is silent, or
    // the link has ended): it will never be sent, and `done` still comes, with
    // a failed reply (LinkResult::Silent), or the result as made.

    // One exchange without a credit wait, as serialCheckCode: queries, "M112".
    bool check(const QString &code, QObject *context = nullptr, Answer done = {});
    // One exchange after a free command slot, as serialSendCode: moves, heaters.
    bool send(const QString &code, QObject *context = nullptr, Answer done = {});
    // Any work on the channel as one request: nothing else the link runs comes
    // between its exchanges. `done` runs on the context's thread afterwards.
    // An exchange the work makes once the board has fallen silent fails at
    // once, unsent (LinkResult::Silent).
    bool run(std::function<void(SerialObject &)> work, QObject *context = nullptr, std::function<void()> done = {});
    // The same with a result handed to `done`.
    template <typename R>
    bool run(std::function<R(SerialObject &)> work, QObject *context, std::function<void(const R &)> done)
    {
        auto result = std::make_shared<R>();
        std::function<void()> deliver;
        if (done)
            deliver = [result, done = std::move(done)] { done(*result); };
        return run([result, work = std::move(work)](SerialObject &channel) { *result = work(channel); }, context,
                   std::move(deliver));
    }
    // Work that runs while the board is silent too, so that its return is
    // noticed (nothing else asks it then): the status tick. At most one waits
    // or runs at a time (another is refused), and a stop goes ahead of it.
    bool probe(std::function<void(SerialObject &)> work, QObject *context, std::function<void()> done);

    // "M112" and both heaters off, each tried again until the board answers it
    // (SerialObject::stopWithHeatersOff), ahead of every request waiting (after
    // the stops asked before it). Whoever asks it has already told a print
    // loop to stop: the loop sends no line after it.
    void stop(QObject *context = nullptr, std::function<void()> done = {});
    // A stop waits to run: the request that runs writes nothing more, and
    // work of several exchanges (the status tick) ends.
    bool stopWaiting() const;

    // Requests asked and not yet run to their end.
    int pending() const;
    // Runs what is queued, then ends the link's thread (at exit); later
    // requests are dropped.
    void finish();

    SerialObject *channel() const { return m_channel; }

private:
    struct Request;
    static std::unique_ptr<Request> makeRequest(std::function<void(SerialObject &)> work, QObject *context,
                                                std::function<void()> done);
    bool exchangeRequest(const QString &code, bool paced, QObject *context, Answer done);
    bool enqueue(std::unique_ptr<Request> request);
    void workLoop();
    bool finishing() const;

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
