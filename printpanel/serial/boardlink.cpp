// The board link's queue of requests, its thread, and the one place where a
// request's outcome is decided and told.
#include "serial/boardlink.h"

#include "serial/boardprotocol.h"

#include <QtCore/QDebug>
#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

namespace {
const char *kSource = "serial/BoardLink";

// Carries one answer to its context: the queued connection is made on the
// asking thread and goes with the context, so an answer for a page that has
// closed is never delivered.
class AnswerRelay : public QObject {
    Q_OBJECT
signals:
    void answered();
};

using LinkResult = SerialObject::LinkResult;
using Allowed = SerialObject::Allowed;
}  // namespace

// An asker that waits on its own thread; shared with the request.
struct BoardLink::Waiter {
    enum Phase { Waiting, Written, Withdrawn };
    std::atomic<int> phase{Waiting};
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;  // under mutex
    BoardReply outcome; // under mutex
};

struct BoardLink::Request : SerialObject::RequestControl {
    enum class Kind { Exchange, Work, Probe, Stop, HeatersOff };
    Kind kind = Kind::Work;
    BoardLink *link = nullptr;
    std::function<void(SerialObject &)> work;
    QString code;              // the code of an exchange
    bool whileSilent = false;  // runs while the board is silent: a probe, an "M112", a stop
    int stopsBefore = 0;       // the stops asked before this request
    int silencesBefore = 0;    // the board's silences before it was asked
    // Every asker's part (several once stops or "M112"s have joined): its
    // relay, and its copy of the outcome, filled in as the request leaves.
    struct Asker {
        std::unique_ptr<AnswerRelay> relay;
        std::shared_ptr<BoardReply> reply;
    };
    std::vector<Asker> askers;
    std::shared_ptr<Waiter> waiter;
    // The outcome: the first reply, unless an exchange failed.
    std::shared_ptr<BoardReply> outcome = std::make_shared<BoardReply>();
    bool exchangedOnce = false;

    bool emptiesQueue() const { return kind == Kind::Stop || (kind == Kind::Exchange && whileSilent); }
    bool switchesHeatersOff() const { return kind == Kind::Stop || kind == Kind::HeatersOff; }

    Allowed allowed(bool writing) override
    {
        SerialObject *channel = link->m_channel;
        Allowed verdict = Allowed::All;
        if (!switchesHeatersOff()) {
            // Asked before the silence began, it waited through it: not sent after it either.
            if (!whileSilent && (channel->boardSilent() || channel->silences() != silencesBefore))
                verdict = Allowed::NotWhileSilent;
            else if (link->stopWaiting())
                verdict = Allowed::Nothing;
            else if (link->m_stopsAsked.load() > stopsBefore)
                verdict = Allowed::QueriesOnly;
        }
        if (waiter && (verdict == Allowed::All || verdict == Allowed::QueriesOnly)) {
            // The one race with a waiting asker that gives up: the frame goes
            // out, or the request is withdrawn, never both.
            int phase = Waiter::Waiting;
            if (writing)
                waiter->phase.compare_exchange_strong(phase, Waiter::Written);
            else
                phase = waiter->phase.load();
            if (phase == Waiter::Withdrawn)
                verdict = Allowed::Withdrawn;
        }
        return verdict;
    }

    void exchanged(LinkResult result, const QString &reply) override
    {
        if (!exchangedOnce || (outcome->ok() && result != LinkResult::Ok)) {
            outcome->result = result;
            outcome->text = reply;
        }
        exchangedOnce = true;
    }

    void fail(LinkResult result)
    {
        outcome->result = result;
        outcome->text = SerialObject::failureText(result);
    }

    // Tells every asker; once, as the request leaves the link.
    void tell()
    {
        for (Asker &asker : askers) {
            const QString asked = asker.reply->code;
            *asker.reply = *outcome;
            asker.reply->code = asked;
            emit asker.relay->answered();
        }
        askers.clear();
        if (waiter) {
            std::lock_guard<std::mutex> lock(waiter->mutex);
            waiter->outcome = *outcome;
            waiter->outcome.code = code;
            waiter->done = true;
            waiter->ready.notify_all();
        }
    }

    void addAsker(QObject *context, Answer done, const QString &askedCode)
    {
        if (context == nullptr || !done)
            return;
        Asker asker{std::make_unique<AnswerRelay>(), std::make_shared<BoardReply>()};
        asker.reply->code = askedCode;
        QObject::connect(
            asker.relay.get(), &AnswerRelay::answered, context,
            [reply = asker.reply, done = std::move(done)] { done(*reply); }, Qt::QueuedConnection);
        // It only emits, from whichever thread tells the outcome, and is deleted there.
        asker.relay->moveToThread(nullptr);
        askers.push_back(std::move(asker));
    }
};

BoardLink *BoardLink::instance()
{
    // Made after the channel, so it goes (running what is queued) before it.
    static BoardLink link(SerialObject::instance());
    return &link;
}

BoardLink::BoardLink(SerialObject *channel) : m_channel(channel) {}

BoardLink::~BoardLink() { finish(); }

std::unique_ptr<BoardLink::Request> BoardLink::makeRequest(std::function<void(SerialObject &)> work,
                                                          const QString &code, QObject *context, Answer done)
{
    auto request = std::make_unique<Request>();
    request->link = this;
    request->work = std::move(work);
    request->code = code;
    request->outcome->result = LinkResult::Ok;
    request->addAsker(context, std::move(done), code);
    return request;
}

std::unique_ptr<BoardLink::Request> BoardLink::exchangeRequest(const QString &code, bool paced, QObject *context,
                                                              Answer done)
{
    auto request = makeRequest(
        [code, paced](SerialObject &channel) {
            QString reply;
            paced ? channel.sendPaced(code, reply) : channel.checkCode(code, reply);
        },
        code, context, std::move(done));
    request->kind = Request::Kind::Exchange;
    // An "M112" only empties the board's queue: sent late it still stops
    // whatever the board was doing, and it keeps its place among the requests.
    request->whileSilent = !paced && boardprotocol::tokenize(code).is("M112");
    return request;
}

void BoardLink::check(const QString &code, QObject *context, Answer done)
{
    enqueue(exchangeRequest(code, false, context, std::move(done)));
}

void BoardLink::send(const QString &code, QObject *context, Answer done)
{
    enqueue(exchangeRequest(code, true, context, std::move(done)));
}

void BoardLink::run(std::function<void(SerialObject &)> work, QObject *context, Answer done)
{
    enqueue(makeRequest(std::move(work), QString(), context, std::move(done)));
}

void BoardLink::probe(std::function<void(SerialObject &)> work, QObject *context, Answer done)
{
    auto request = makeRequest(std::move(work), QString(), context, std::move(done));
    request->kind = Request::Kind::Probe;
    request->whileSilent = true;
    enqueue(std::move(request));
}

void BoardLink::stop(QObject *context, Answer done)
{
    // Its work is the channel's stop, run by runOne.
    auto request = makeRequest({}, QString(), context, std::move(done));
    request->kind = Request::Kind::Stop;
    request->whileSilent = true;
    enqueue(std::move(request));
}

void BoardLink::heatersOff(QObject *context, Answer done)
{
    // Its work is the channel's heaters-off, run by runOne.
    auto request = makeRequest({}, QString(), context, std::move(done));
    request->kind = Request::Kind::HeatersOff;
    request->whileSilent = true;
    enqueue(std::move(request));
}

BoardReply BoardLink::checkAndWait(const QString &code, int limitMs)
{
    return askAndWait(exchangeRequest(code, false, nullptr, {}), limitMs);
}

BoardReply BoardLink::sendAndWait(const QString &code, int limitMs)
{
    return askAndWait(exchangeRequest(code, true, nullptr, {}), limitMs);
}

BoardReply BoardLink::runAndWait(std::function<void(SerialObject &)> work, int limitMs)
{
    return askAndWait(makeRequest(std::move(work), QString(), nullptr, {}), limitMs);
}

BoardReply BoardLink::askAndWait(std::unique_ptr<Request> request, int limitMs)
{
    auto waiter = std::make_shared<Waiter>();
    request->waiter = waiter;
    const QString code = request->code;
    enqueue(std::move(request));
    std::unique_lock<std::mutex> lock(waiter->mutex);
    if (waiter->ready.wait_for(lock, std::chrono::milliseconds(limitMs), [&waiter] { return waiter->done; }))
        return waiter->outcome;
    int phase = Waiter::Waiting;
    if (waiter->phase.compare_exchange_strong(phase, Waiter::Withdrawn)) {
        qWarning() << kSource << "askAndWait" << code << "no outcome in time: withdrawn";
        BoardReply withdrawn;
        withdrawn.code = code;
        withdrawn.result = LinkResult::Withdrawn;
        withdrawn.text = SerialObject::failureText(withdrawn.result);
        return withdrawn;
    }
    // Its frame is out: the exchange's own limits end it.
    waiter->ready.wait(lock, [&waiter] { return waiter->done; });
    return waiter->outcome;
}

bool BoardLink::stopWaitingLocked() const { return !m_queue.empty() && m_queue.front()->kind == Request::Kind::Stop; }

bool BoardLink::stopWaiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return stopWaitingLocked();
}

bool BoardLink::finishing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishing;
}

BoardLink::Request *BoardLink::joinable(const Request &request) const
{
    if (request.waiter)
        return nullptr;
    if (request.kind == Request::Kind::HeatersOff) {
        // A heaters-off joins one that waits, or a waiting stop (which switches them off too).
        for (const std::unique_ptr<Request> &r : m_queue)
            if (!r->waiter && r->switchesHeatersOff())
                return r.get();
        return nullptr;
    }
    if (!request.emptiesQueue())
        return nullptr;
    // A stop joins a stop that waits; while the board is silent an "M112"
    // joins a waiting stop or "M112" too (a stop also takes a waiting "M112"
    // in, see enqueue): one of them reaches the board when it answers.
    const bool silent = m_channel != nullptr && m_channel->boardSilent();
    for (const std::unique_ptr<Request> &r : m_queue) {
        if (r->waiter)
            continue;
        if (request.kind == Request::Kind::Stop && r->kind == Request::Kind::Stop)
            return r.get();
        if (silent && request.kind == Request::Kind::Exchange && r->emptiesQueue())
            return r.get();
    }
    return nullptr;
}

void BoardLink::enqueue(std::unique_ptr<Request> request)
{
    // Counted before the silence is looked at: a silence that begins between
    // the two still keeps the request from being sent after it.
    if (m_channel != nullptr)
        request->silencesBefore = m_channel->silences();
    std::unique_lock<std::mutex> lock(m_mutex);
    LinkResult refused = LinkResult::Ok;
    if (m_finishing)
        refused = LinkResult::Stopped;
    else if (m_channel == nullptr)
        refused = LinkResult::NoPort;
    else if (!request->whileSilent && m_channel->boardSilent())
        refused = LinkResult::Silent;
    else if (request->kind == Request::Kind::Probe && m_probeAsked)
        refused = LinkResult::Stopped;
    if (refused != LinkResult::Ok) {
        lock.unlock();
        if (refused == LinkResult::Silent)
            qWarning() << kSource << "enqueue" << request->code << "the board is silent: request refused";
        else if (refused != LinkResult::Stopped || request->kind != Request::Kind::Probe)
            qWarning() << kSource << "enqueue" << request->code << "the link has ended: request refused";
        // Told at once, as failed: the asker is not left waiting.
        request->fail(refused);
        request->tell();
        return;
    }
    if (request->kind == Request::Kind::Stop)
        ++m_stopsAsked;  // what it overtakes (and what runs now) no longer commands
    if (Request *into = joinable(*request)) {
        // The askers of the one that joins are told with the one it joins.
        for (Request::Asker &asker : request->askers)
            into->askers.push_back(std::move(asker));
        return;
    }
    if (request->kind == Request::Kind::Stop) {
        request->stopsBefore = m_stopsAsked.load();
        if (m_channel->boardSilent()) {
            // The "M112"s that wait for the board's return go with the stop.
            for (auto it = m_queue.begin(); it != m_queue.end();) {
                if ((*it)->kind == Request::Kind::Exchange && (*it)->emptiesQueue() && !(*it)->waiter) {
                    for (Request::Asker &asker : (*it)->askers)
                        request->askers.push_back(std::move(asker));
                    it = m_queue.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Ahead of everything waiting but the stops asked before it.
        const auto afterStops = std::find_if(m_queue.begin(), m_queue.end(), [](const std::unique_ptr<Request> &r) {
            return r->kind != Request::Kind::Stop;
        });
        m_queue.insert(afterStops, std::move(request));
    } else {
        request->stopsBefore = m_stopsAsked.load();
        m_probeAsked = m_probeAsked || request->kind == Request::Kind::Probe;
        m_queue.push_back(std::move(request));
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { workLoop(); });
    m_wake.notify_one();
}

int BoardLink::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_queue.size()) + m_running;
}

void BoardLink::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void BoardLink::runOne(Request &request)
{
    const bool silenced = m_channel->boardSilent() || m_channel->silences() != request.silencesBefore;
    if (!request.whileSilent && silenced) {
        // Asked before the silence began, it waited through it: dropped, unsent.
        qWarning() << kSource << "workLoop" << request.code << "the board fell silent: request dropped";
        request.fail(LinkResult::Silent);
        return;
    }
    if (request.waiter && request.waiter->phase.load() == Waiter::Withdrawn) {
        request.fail(LinkResult::Withdrawn);
        return;
    }
    try {
        SerialObject::RequestScope scope(&request);
        if (!request.switchesHeatersOff()) {
            request.work(*m_channel);
            return;
        }
        // Tried again until the board answers; at the program's end, no more.
        const auto keepTrying = [this] { return !finishing(); };
        const bool answered = request.kind == Request::Kind::Stop ? m_channel->stopWithHeatersOff(keepTrying)
                                                                  : m_channel->switchHeatersOff(keepTrying);
        *request.outcome = BoardReply();
        request.outcome->result = answered ? LinkResult::Ok : LinkResult::NoReply;
        request.outcome->text = answered ? QString() : SerialObject::failureText(LinkResult::NoReply);
    } catch (const std::exception &e) {
        // A channel without a port throws.
        qWarning() << kSource << "workLoop" << e.what();
        request.fail(LinkResult::NoPort);
    }
}

void BoardLink::workLoop()
{
    for (;;) {
        std::unique_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_finishing; });
            if (m_queue.empty())
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
            m_running = 1;
        }
        runOne(*request);
        request->tell();
        const bool probe = request->kind == Request::Kind::Probe;
        request.reset();
        // An "M112" (anyone's, the print loop's too) emptied a heater's off word
        // from the board's queue and the board did not hear it again: the
        // board is stopped with both heaters off, tried until it answers. The
        // stop is queued before this request stops counting as pending, so
        // the link never looks idle with the heaters' words still owed.
        if (m_channel->heatersOffOwed() && !finishing())
            stop();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = 0;
            if (probe)
                m_probeAsked = false;
        }
    }
}

#include "boardlink.moc"
