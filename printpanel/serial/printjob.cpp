// The print job's state, its streaming thread, its move polls and its stop request.
#include "serial/printjob.h"

#include "platform/timescale.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"
#include "serial/serialobject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <algorithm>
#include <chrono>
#include <set>

namespace {
const char *kSource = "serial/PrintJob";
static_assert(PrintJob::kSilentBoardMs == SerialObject::STALL_LIMIT_MS, "one limit for a silent board");
static_assert(PrintJob::kMoveWaitBoundMs == SerialObject::MOVE_WAIT_LIMIT_MS, "one bound for a move");

PrintJob *g_current = nullptr;

// The job made last, read by the streaming threads: a job made after another
// (a new print's page) owns the board from then on.
std::atomic<PrintJob *> g_newest{nullptr};

// The channel runs one print loop at a time: a new job's thread waits here
// until the loop of a job whose page has gone has left.
std::mutex g_loopMutex;

// The job whose streaming thread this is; the loop's signals are relayed only there.
thread_local PrintJob *t_streamingJob = nullptr;

// Every job alive. A job handed over by its page ends on its own; when the
// program ends first, the threads of every job are joined here, at exit,
// before the channel they use goes (it was made before any job).
struct LiveJobs {
    std::mutex mutex;
    std::set<PrintJob *> jobs;
    std::atomic<bool> exiting{false};
    ~LiveJobs();
};
LiveJobs &liveJobs()
{
    static LiveJobs live;
    return live;
}

void registerTypes()
{
    static const bool done = [] {
        qRegisterMetaType<PrintJob::State>("PrintJob::State");
        qRegisterMetaType<PrintJob::MoveWait>("PrintJob::MoveWait");
        return true;
    }();
    (void)done;
}
}  // namespace

PrintJob::PrintJob(SerialObject *link, const QString &path, QObject *parent)
    : QObject(parent), m_link(link), m_path(path)
{
    registerTypes();
    {
        LiveJobs &live = liveJobs();
        std::lock_guard<std::mutex> lock(live.mutex);
        live.jobs.insert(this);
    }
    g_current = this;
    g_newest.store(this);
    if (m_link == nullptr)
        return;
    // The board's silence is judged on the GUI thread's own clock, from the
    // replies to every exchange, so no exchange in flight delays the verdict.
    m_silenceWatch.setInterval(static_cast<int>(tessaro::scaledMs(kSilenceWatchMs)));
    connect(&m_silenceWatch, &QTimer::timeout, this, &PrintJob::watchSilence);
    if (QCoreApplication::instance() != nullptr)
        m_silenceWatch.start();
    m_link->setInitPrintingPersent();
    m_link->slo_printCtlInit();
    // The loop emits on the streaming thread; each report is relayed there and
    // reaches the pages (on the GUI thread) queued.
    auto relay = [this](auto signal, auto mine) {
        m_relays.push_back(connect(
            m_link, signal, this,
            [this, mine](auto... args) {
                if (t_streamingJob == this)
                    emit(this->*mine)(args...);
            },
            Qt::DirectConnection));
    };
    relay(&SerialObject::sendPrintPersent, &PrintJob::sendPrintPersent);
    relay(&SerialObject::printStart, &PrintJob::printStart);
    relay(&SerialObject::readM25, &PrintJob::readM25);
    relay(&SerialObject::printPause, &PrintJob::printPause);
    relay(&SerialObject::printResume, &PrintJob::printResume);
    relay(&SerialObject::printQuit, &PrintJob::printQuit);
    relay(&SerialObject::printOver, &PrintJob::printOver);
    // After the job has told the board's silence, the loop's own error says nothing new.
    m_relays.push_back(connect(
        m_link, &SerialObject::printError, this,
        [this](const QString &reason) {
            if (t_streamingJob == this && !m_silenceTold.load())
                emit printError(reason);
        },
        Qt::DirectConnection));
    // The loop's own end (its quit or its finish) already left the board as
    // the loop's closing codes say; only a page gone before it needs the
    // heaters switched off for it.
    for (auto ended : {&SerialObject::printQuit, &SerialObject::printOver})
        m_relays.push_back(connect(
            m_link, ended, this,
            [this] {
                if (t_streamingJob == this)
                    m_loopEnded.store(true);
            },
            Qt::DirectConnection));
}

PrintJob::~PrintJob()
{
    for (const auto &c : m_relays)
        disconnect(c);
    m_released.store(true);
    m_stopRequested.store(true);
    // Only reached with threads still running when the program ends without
    // an event loop; every wait they make ends at its next poll.
    for (auto &w : m_workers)
        if (w->thread.joinable())
            w->thread.join();
    if (g_current == this)
        g_current = nullptr;
    PrintJob *self = this;
    g_newest.compare_exchange_strong(self, nullptr);
    LiveJobs &live = liveJobs();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.jobs.erase(this);
}

LiveJobs::~LiveJobs()
{
    exiting.store(true);
    std::set<PrintJob *> left;
    {
        std::lock_guard<std::mutex> lock(mutex);
        left = jobs;
    }
    // Deleting a job stops its loop and polls and joins its threads.
    for (PrintJob *job : left)
        delete job;
}

PrintJob *PrintJob::current() { return g_current; }

const char *PrintJob::stateName(State s)
{
    switch (s) {
    case State::Idle: return "idle";
    case State::Heating: return "heating";
    case State::Printing: return "printing";
    case State::Pausing: return "pausing";
    case State::Paused: return "paused";
    case State::Resuming: return "resuming";
    case State::Stopping: return "stopping";
    case State::Finishing: return "finishing";
    case State::Finished: return "finished";
    case State::Cancelled: return "cancelled";
    case State::Failed: return "failed";
    }
    return "?";
}

int PrintJob::printStatusOf(State s)
{
    switch (s) {
    case State::Idle:
    case State::Heating: return Initial;
    case State::Printing:
    case State::Resuming: return PrintingStatus;
    case State::Pausing:
    case State::Paused: return PausedStatus;
    default: return Ending;
    }
}

bool PrintJob::allowed(State from, State to)
{
    using S = State;
    if (from == to)
        return !ended(from);
    // Any running job can fail or be cancelled outright (a cancel before streaming).
    if (!ended(from) && (to == S::Failed || to == S::Cancelled))
        return true;
    switch (from) {
    case S::Idle: return to == S::Heating;
    case S::Heating: return to == S::Printing || to == S::Pausing || to == S::Stopping;
    case S::Printing:
        return to == S::Pausing || to == S::Resuming || to == S::Stopping || to == S::Finishing;
    case S::Pausing:
    case S::Paused:
        return to == S::Pausing || to == S::Paused || to == S::Printing || to == S::Resuming || to == S::Stopping;
    // A resume the board did not take leaves the print paused.
    case S::Resuming: return to == S::Printing || to == S::Pausing || to == S::Paused || to == S::Stopping;
    // A cancel can cross the loop's own pause or resume report; its quit follows.
    case S::Stopping: return to == S::Pausing || to == S::Printing;
    case S::Finishing: return to == S::Finished || to == S::Stopping;
    default: return false;
    }
}

bool PrintJob::moveTo(State next)
{
    const State now = state();
    if (now == next)
        return !ended(now);
    if (!allowed(now, next)) {
        qWarning() << kSource << "moveTo" << "refused" << stateName(now) << "->" << stateName(next);
        return false;
    }
    qCritical() << kSource << "moveTo" << stateName(now) << "->" << stateName(next);
    m_state.store(next);
    emit stateChanged(next);
    return true;
}

int PrintJob::buildTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buildTime;
}

int PrintJob::addSecond()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ++m_buildTime;
}

bool PrintJob::threadsRunning() const
{
    for (const auto &w : m_workers)
        if (!w->done.load())
            return true;
    return false;
}

void PrintJob::spawn(std::function<void()> body)
{
    reap();
    auto worker = std::make_unique<Worker>();
    Worker *w = worker.get();
    w->thread = std::thread([this, w, body = std::move(body)] {
        body();
        w->done.store(true);
        // Joined (and the job deleted once released) on the GUI thread; at
        // exit the job's destructor joins it instead.
        if (!liveJobs().exiting.load() && QCoreApplication::instance() != nullptr)
            QMetaObject::invokeMethod(this, [this] { reap(); }, Qt::QueuedConnection);
    });
    m_workers.push_back(std::move(worker));
}

void PrintJob::reap()
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if ((*it)->done.load()) {
            (*it)->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
    if (m_released.load() && m_workers.empty())
        deleteLater();
}

bool PrintJob::startStreaming()
{
    if (m_link == nullptr || m_streamStarted.exchange(true))
        return false;
    try {
        spawn([this] { streamBody(); });
    } catch (const std::system_error &e) {
        qCritical() << kSource << "startStreaming" << "create thread error" << e.what();
        return false;
    }
    return true;
}

void PrintJob::streamBody()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loopRunning = true;
    }
    // Wait for an earlier job's loop to leave; a stop meanwhile ends the job as a quit.
    std::unique_lock<std::mutex> loop(g_loopMutex, std::defer_lock);
    bool ran = false;
    while (!loop.try_lock()) {
        if (m_stopRequested.load())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLoopFreePollMs));
    }
    if (loop.owns_lock()) {
        t_streamingJob = this;
        m_link->serialPrint(m_path, &m_stopRequested);
        t_streamingJob = nullptr;
        ran = true;
    }
    bool handedOver;
    std::function<void(SerialObject &)> endCodes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loopRunning = false;
        handedOver = m_released.load();
        endCodes = std::move(m_endCodes);
    }
    if (!ran && !handedOver)
        emit printQuit();
    // Both go to the board link now that the loop has sent its last line: they
    // never come between lines, and no other request comes between their codes.
    // A print started since owns the board: they would only wreck its start
    // (its page has switched the heaters off and set its own, and its homing
    // empties the board's queue).
    if (g_newest.load() != this) {
        qCritical() << kSource << "streamBody" << "a newer print owns the board: no end codes";
        return;
    }
    if (handedOver && ran && !m_loopEnded.load()) {
        // The page went while the loop ran: the board is not left heating
        // with nobody to watch it, and nothing moves after this.
        qCritical() << kSource << "streamBody" << "the page went during the print: heaters off";
        BoardLink::instance()->stop();
    }
    if (endCodes)
        BoardLink::instance()->run(std::move(endCodes));
}

void PrintJob::requestPause()
{
    if (m_link != nullptr)
        m_link->slo_printingPause();
}

void PrintJob::requestResume()
{
    if (m_link == nullptr)
        return;
    // The resume goes behind every request asked before it: a page closed just
    // before (a filament change) may still have its stop waiting on the link,
    // and that M112 empties the board's queue. Let through at once, the loop's
    // reheat codes could be emptied by it, and the resume would wait for good
    // for heaters nobody had set.
    // One that fails (the board is silent: refused, or dropped once it fell
    // silent) never reaches the loop: the print stays paused, and is told.
    SerialObject *loop = m_link;
    BoardLink::instance()->run([loop](SerialObject &) { loop->slo_printingContinue(); }, this,
                               [this](const BoardReply &outcome) {
                                   if (outcome.ok())
                                       return;
                                   qCritical() << kSource << "requestResume" << "not taken:" << outcome.text;
                                   if (state() == State::Resuming)
                                       moveTo(State::Paused);
                                   emit resumeFailed();
                               });
}

void PrintJob::watchSilence()
{
    if (m_released.load() || ended(state())) {
        m_silenceWatch.stop();
        return;
    }
    const int64_t silent = m_link->unansweredMs();
    if (silent < tessaro::silenceScaledMs(kSilentBoardMs))
        return;
    m_silenceWatch.stop();
    m_silenceTold.store(true);
    qCritical() << kSource << "watchSilence" << stateName(state()) << "the board has answered nothing for" << silent
                << "ms";
    emit printError(QLatin1String(SerialObject::STOPPED_ANSWERING));
}

SerialObject::HeatWait PrintJob::heatWait() const
{
    return m_link != nullptr ? m_link->heatWait() : SerialObject::HeatWait();
}

void PrintJob::requestStop()
{
    qCritical() << kSource << "requestStop" << stateName(state());
    m_stopRequested.store(true);
}

// One wait for moves. Its polls and timers belong to it: a wait that ends, or
// a job released, drops them, and a late answer of the link goes nowhere.
class PrintJob::MovePoll : public QObject {
public:
    MovePoll(PrintJob *job, MoveWait which) : QObject(job), m_job(job), m_which(which)
    {
        m_started.start();
        // The bound is the GUI thread's own: it holds while the link is busy elsewhere.
        auto *watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, &MovePoll::checkBounds);
        watch->start(static_cast<int>(tessaro::scaledMs(kMovePollMs)));
    }
    void ask()
    {
        if (m_over || m_job->m_released.load())
            return;
        BoardLink::instance()->check(QStringLiteral("M121"), this, [this](const BoardReply &reply) {
            if (m_over || m_job->m_released.load())
                return;
            if (reply.ok() && boardprotocol::readMotionDone(reply.text).value_or(false)) {
                end([](PrintJob *job, MoveWait which) { emit job->movesDone(which); });
                return;
            }
            checkBounds();
            if (!m_over)
                QTimer::singleShot(static_cast<int>(tessaro::scaledMs(kMovePollMs)), this, [this] { ask(); });
        });
    }

private:
    void checkBounds()
    {
        if (m_over || m_job->m_released.load())
            return;
        if (m_started.elapsed() >= tessaro::scaledMs(kMoveWaitBoundMs)) {
            qWarning() << kSource << "waitForMoves" << PrintJob::stateName(m_job->state())
                       << "the moves were not done in time";
            end([](PrintJob *job, MoveWait which) { emit job->movesStuck(which); });
        }
    }
    void end(void (*tell)(PrintJob *, MoveWait))
    {
        m_over = true;
        deleteLater();
        tell(m_job, m_which);
    }

    PrintJob *const m_job;
    const MoveWait m_which;
    QElapsedTimer m_started;
    bool m_over = false;
};

void PrintJob::waitForMoves(MoveWait which, int firstDelayMs)
{
    if (m_link == nullptr || m_released.load())
        return;
    m_movePolls.erase(std::remove(m_movePolls.begin(), m_movePolls.end(), nullptr), m_movePolls.end());
    auto *poll = new MovePoll(this, which);
    m_movePolls.emplace_back(poll);
    QTimer::singleShot(static_cast<int>(tessaro::scaledMs(firstDelayMs)), poll, [poll] { poll->ask(); });
}

bool PrintJob::release(std::function<void(SerialObject &)> endCodes)
{
    bool loopRunning;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released.store(true);
        loopRunning = m_loopRunning;
        if (loopRunning)
            m_endCodes = std::move(endCodes);
    }
    if (!loopRunning && endCodes)
        BoardLink::instance()->run(std::move(endCodes));
    m_stopRequested.store(true);
    m_silenceWatch.stop();
    for (const QPointer<QObject> &poll : m_movePolls)
        if (poll)
            poll->deleteLater();
    m_movePolls.clear();
    for (const auto &c : m_relays)
        disconnect(c);
    m_relays.clear();
    if (g_current == this)
        g_current = nullptr;
    reap();
    return loopRunning;
}
