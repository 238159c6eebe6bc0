// The board link's queue of requests and its thread.
#include "serial/boardlink.h"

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
    int stopsBefore = 0;  // the stops asked before this request
};

BoardLink *BoardLink::instance()
{
    // Made after the channel, so it goes (running what is queued) before it.
    static BoardLink link(SerialObject::instance());
    return &link;
}

BoardLink::BoardLink(SerialObject *channel) : m_channel(channel) {}

BoardLink::~BoardLink() { finish(); }

void BoardLink::check(const QString &code, QObject *context, Answer done)
{
    run<BoardReply>(
        [code](SerialObject &channel) {
            BoardReply r;
            r.code = code;
            try {
                r.result = channel.checkCode(code, r.text);
            } catch (const std::exception &) {
                r.result = SerialObject::LinkResult::NoPort;
                r.text = SerialObject::failureText(r.result);
            }
            return r;
        },
        context, std::move(done));
}

void BoardLink::send(const QString &code, QObject *context, Answer done)
{
    run<BoardReply>(
        [code](SerialObject &channel) {
            BoardReply r;
            r.code = code;
            try {
                r.result = channel.sendPaced(code, r.text);
            } catch (const std::exception &) {
                r.result = SerialObject::LinkResult::NoPort;
                r.text = SerialObject::failureText(r.result);
            }
            return r;
        },
        context, std::move(done));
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

void BoardLink::run(std::function<void(SerialObject &)> work, QObject *context, std::function<void()> done)
{
    enqueue(makeRequest(std::move(work), context, std::move(done)));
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

void BoardLink::enqueue(std::unique_ptr<Request> request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finishing) {
        qWarning() << kSource << "run" << "the link has ended: request dropped";
        return;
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
                allowed = [this, before = request->stopsBefore] {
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
        request.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = 0;
    }
}

#include "boardlink.moc"
