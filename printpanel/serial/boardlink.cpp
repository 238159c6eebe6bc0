// The board link's queue of requests and its thread.
#include "serial/boardlink.h"

#include "serial/boardprotocol.h"

#include <QtCore/QDebug>
#include <algorithm>
#include <exception>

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
}  // namespace

struct BoardLink::Request {
    std::function<void(SerialObject &)> work;
    std::unique_ptr<AnswerRelay> relay;  // null without a context
    bool stop = false;
    bool probe = false;        // at most one: the status tick
    bool whileSilent = false;  // runs while the board is silent: a probe, an "M112"
    int stopsBefore = 0;     // the stops asked before this request
    int silencesBefore = 0;  // the board's silences before it was asked
};

BoardLink *BoardLink::instance()
{
    // Made after the channel, so it goes (running what is queued) before it.
    static BoardLink link(SerialObject::instance());
    return &link;
}

BoardLink::BoardLink(SerialObject *channel) : m_channel(channel) {}

BoardLink::~BoardLink() { finish(); }

bool BoardLink::check(const QString &code, QObject *context, Answer done)
{
    return exchangeRequest(code, false, context, std::move(done));
}

bool BoardLink::send(const QString &code, QObject *context, Answer done)
{
    return exchangeRequest(code, true, context, std::move(done));
}

bool BoardLink::exchangeRequest(const QString &code, bool paced, QObject *context, Answer done)
{
    // Failed until the exchange has run: a refused request is answered as such.
    auto reply = std::make_shared<BoardReply>();
    reply->code = code;
    reply->result = SerialObject::LinkResult::Silent;
    reply->text = SerialObject::failureText(reply->result);
    std::function<void()> deliver;
    if (done)
        deliver = [reply, done = std::move(done)] { done(*reply); };
    auto request = makeRequest(
        [reply, code, paced](SerialObject &channel) {
            BoardReply &r = *reply;
            try {
                r.result = paced ? channel.sendPaced(code, r.text) : channel.checkCode(code, r.text);
            } catch (const std::exception &) {
                r.result = SerialObject::LinkResult::NoPort;
                r.text = SerialObject::failureText(r.result);
            }
        },
        context, std::move(deliver));
    // An "M112" only empties the board's queue: sent late it still stops
    // whatever the board was doing, and it keeps its place among the requests.
    request->whileSilent = !paced && boardprotocol::tokenize(code).is("M112");
    return enqueue(std::move(request));
}

std::unique_ptr<BoardLink::Request> BoardLink::makeRequest(std::function<void(SerialObject &)> work,
                                                          QObject *context, std::function<void()> done)
{
    auto request = std::make_unique<Request>();
    request->work = std::move(work);
    if (context != nullptr && done) {
        request->relay = std::make_unique<AnswerRelay>();
        QObject::connect(request->relay.get(), &AnswerRelay::answered, context, std::move(done),
                         Qt::QueuedConnection);
        // It only emits, from the link's thread, and is deleted there.
        request->relay->moveToThread(nullptr);
    }
    return request;
}

bool BoardLink::run(std::function<void(SerialObject &)> work, QObject *context, std::function<void()> done)
{
    return enqueue(makeRequest(std::move(work), context, std::move(done)));
}

bool BoardLink::probe(std::function<void(SerialObject &)> work, QObject *context, std::function<void()> done)
{
    auto request = makeRequest(std::move(work), context, std::move(done));
    request->probe = true;
    request->whileSilent = true;
    return enqueue(std::move(request));
}

void BoardLink::stop(QObject *context, std::function<void()> done)
{
    auto request = makeRequest(
        [this](SerialObject &channel) {
            // Tried again until the board answers; at the program's end, no more.
            channel.stopWithHeatersOff([this] { return !finishing(); });
        },
        context, std::move(done));
    request->stop = true;
    enqueue(std::move(request));
}

bool BoardLink::stopWaiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_queue.empty() && m_queue.front()->stop;
}

bool BoardLink::finishing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishing;
}

bool BoardLink::enqueue(std::unique_ptr<Request> request)
{
    // Counted before the silence is looked at: a silence that begins between
    // the two still keeps the request from being sent after it.
    if (m_channel != nullptr)
        request->silencesBefore = m_channel->silences();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_finishing) {
        qWarning() << kSource << "run" << "the link has ended: request dropped";
        return false;
    }
    const bool silent = !request->stop && !request->whileSilent && m_channel != nullptr && m_channel->boardSilent();
    if (silent || (request->probe && m_probeAsked)) {
        lock.unlock();
        if (silent)
            qWarning() << kSource << "run" << "the board is silent: request refused";
        // Answered at once, as failed: the asker is not left waiting.
        if (request->relay)
            emit request->relay->answered();
        return false;
    }
    if (request->stop) {
        // Ahead of everything waiting but the stops asked before it; what it
        // overtakes (and what runs now) no longer commands once it is asked.
        request->stopsBefore = ++m_stopsAsked;
        const auto afterStops =
            std::find_if(m_queue.begin(), m_queue.end(), [](const std::unique_ptr<Request> &r) { return !r->stop; });
        m_queue.insert(afterStops, std::move(request));
    } else {
        request->stopsBefore = m_stopsAsked.load();
        m_probeAsked = m_probeAsked || request->probe;
        m_queue.push_back(std::move(request));
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { workLoop(); });
    m_wake.notify_one();
    return true;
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
        try {
            std::function<SerialObject::Allowed()> allowed;
            if (!request->stop)
                allowed = [this, before = request->stopsBefore, whileSilent = request->whileSilent,
                           silencesBefore = request->silencesBefore] {
                    // Asked before the silence began, it waited through it: not sent after it either.
                    if (!whileSilent && (m_channel->boardSilent() || m_channel->silences() != silencesBefore))
                        return SerialObject::Allowed::NotWhileSilent;
                    if (stopWaiting())
                        return SerialObject::Allowed::Nothing;
                    return m_stopsAsked.load() > before ? SerialObject::Allowed::QueriesOnly
                                                        : SerialObject::Allowed::All;
                };
            SerialObject::RequestScope scope(std::move(allowed));
            if (m_channel != nullptr)
                request->work(*m_channel);
        } catch (const std::exception &e) {
            // A channel without a port throws; the answer still comes, with
            // whatever the work had put in its result.
            qWarning() << kSource << "workLoop" << e.what();
        }
        if (request->relay)
            emit request->relay->answered();
        const bool probe = request->probe;
        request.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = 0;
        if (probe)
            m_probeAsked = false;
    }
}

#include "boardlink.moc"
