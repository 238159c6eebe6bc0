// Command channel: exchanges, buffer credits, temperature and motion queries.
#include "serial/serialobject.h"

#include "serial/boardprotocol.h"

#include "gpio/gpio.h"
#include "platform/timescale.h"

#include <QDebug>
#include <QRegExp>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <stdexcept>

QString SerialObject::dev;
int SerialObject::m_gpioBufCheckFd = -1;

namespace {
// The board link's request that this thread runs, if any.
thread_local SerialObject::RequestControl *t_request = nullptr;

SerialObject::Allowed requestAllowed(bool writing)
{
    return t_request != nullptr ? t_request->allowed(writing) : SerialObject::Allowed::All;
}

// Why a request may not write `code` now, or nothing when it may.
std::optional<SerialObject::LinkResult> refusal(SerialObject::Allowed allowed, const std::string &code)
{
    using A = SerialObject::Allowed;
    using R = SerialObject::LinkResult;
    switch (allowed) {
    case A::All:
        return std::nullopt;
    case A::NotWhileSilent:
        return R::Silent;
    case A::Withdrawn:
        return R::Withdrawn;
    case A::Nothing:
        return R::Stopped;
    case A::QueriesOnly:
        // Overtaken by a stop: it asks, and it may still switch a heater off.
        if (boardprotocol::isPureQuery(code) || boardprotocol::isHeaterOff(QString::fromStdString(code)))
            return std::nullopt;
        return R::Stopped;
    }
    return std::nullopt;
}

void tellRequest(SerialObject::LinkResult result, const QString &reply)
{
    if (t_request != nullptr)
        t_request->exchanged(result, reply);
}
}  // namespace

SerialObject::RequestScope::RequestScope(RequestControl *control) : m_outer(t_request) { t_request = control; }

SerialObject::RequestScope::~RequestScope() { t_request = m_outer; }

// Holds the one channel; destroyed at process exit.
struct SerialObjectHolder {
    SerialObject *object = new SerialObject();
    ~SerialObjectHolder() { delete object; }
};

SerialObject::SerialObject()
{
    qCritical() << "serial/SerialObject.cpp" << "SerialObject";
}

SerialObject::~SerialObject()
{
    qCritical() << "~SerialObject";
    if (m_serial != nullptr) {
        m_serial->close();
        delete m_serial;
        m_serial = nullptr;
    }
}

namespace {
SerialObjectHolder &holder()
{
    static SerialObjectHolder theHolder;
    return theHolder;
}
}  // namespace

SerialObject *SerialObject::instance() { return holder().object; }

SerialObject *SerialObject::getInstance(const QString &devPath, int gpioNum)
{
    static std::mutex Imutex;
    SerialObject *instance = holder().object;
    if (instance->m_serial != nullptr)
        return instance;
    std::lock_guard<std::mutex> locker(Imutex);
    if (instance->m_serial == nullptr) {
        instance->m_serial = serialOpen(devPath);
        m_gpioBufCheckFd = instance->gpioBufCheckInit(gpioNum);
        qCritical() << "buffCheckPin=" << gpioNum << "m_gpioBufCheckFd=" << m_gpioBufCheckFd;
        dev = devPath;
    }
    return instance;
}

Serial *SerialObject::serialOpen(const QString &devPath)
{
    qCritical() << "new a serial device";
    auto port = std::make_unique<Serial>(devPath.toLocal8Bit().toStdString());
    if (port->open() != 0) {
        std::printf("%s\n", port->errmsg().c_str());
        std::fflush(stdout);
        return nullptr;
    }
    int ret = port->dumpBoot();
    qCritical() << "dumpBoot ret:" << ret;
    return port.release();
}

QString SerialObject::getDevPath()
{
    return dev;
}

int SerialObject::gpioBufCheckInit(int gpioNum)
{
    // A descriptor kept from an earlier attempt is replaced, not leaked.
    if (m_gpioBufCheckFd >= 0) {
        gpio_close(m_gpioBufCheckFd);
        m_gpioBufCheckFd = -1;
    }
    gpio_export(static_cast<unsigned>(gpioNum));
    gpio_set_direction(static_cast<unsigned>(gpioNum), "in");
    gpio_set_edge(static_cast<unsigned>(gpioNum), "falling");
    return gpio_open(static_cast<unsigned>(gpioNum), O_RDONLY);
}

void SerialObject::serialClose()
{
    qCritical() << "close serial device";
    if (m_serial == nullptr)
        return;
    std::lock_guard<std::mutex> locker(m_mutex);
    m_closedOnPurpose = true;
    if (m_serial->close() != 0) {
        std::printf("%s\n", m_serial->errmsg().c_str());
        std::fflush(stdout);
    }
}

int SerialObject::serialReopen()
{
    qCritical() << "reopen serial device";
    if (m_serial == nullptr)
        return -1;
    std::lock_guard<std::mutex> locker(m_mutex);
    // Handed back: from now on a failed exchange may open it again.
    m_closedOnPurpose = false;
    if (m_serial->open() != 0) {
        std::printf("%s\n", m_serial->errmsg().c_str());
        std::fflush(stdout);
        return -1;
    }
    return 0;
}

Serial *SerialObject::requirePort()
{
    if (m_serial == nullptr) {
        qWarning() << " m_serial is null.";
        throw std::runtime_error("m_serial is null");
    }
    return m_serial;
}

QString SerialObject::failureText(LinkResult result)
{
    switch (result) {
    case LinkResult::Ok:
        return QString();
    case LinkResult::NoPort:
        return QStringLiteral("m_serial is null");
    case LinkResult::LockTimeout:
        return QStringLiteral("m_gpio_mutex timeout");
    case LinkResult::CreditWait:
        return QStringLiteral("statusCheck failed");
    case LinkResult::WriteFailed:
    case LinkResult::NoReply:
    case LinkResult::Silent:
    case LinkResult::Withdrawn:
        return QStringLiteral("send failed.");
    case LinkResult::Unreadable:
        return QStringLiteral("Send failed for parseResult.");
    case LinkResult::Stopped:
        return QStringLiteral("the print was stopped");
    }
    return QString();
}

std::string SerialObject::exchange(const std::string &code, LinkResult &result)
{
    Serial *port = requirePort();
    std::string reply;
    // Once its print is asked to stop, the loop begins no exchange but its
    // closing code: a stop's "M112" asked meanwhile is never followed by a
    // line. A link request gives way to a stop that waits for it, and once a
    // stop has overtaken it, it moves and heats nothing more. A query binds
    // nobody: the request can still be withdrawn after it.
    if (const std::optional<LinkResult> refused = refusal(requestAllowed(!boardprotocol::isPureQuery(code)), code)) {
        result = *refused;
        return failureText(result).toStdString();
    }
    if (streamStopWait() == StopWait::Now) {
        result = LinkResult::Stopped;
        return failureText(result).toStdString();
    }
    if (m_replyOwed || port->holdsUnfinishedLine()) {
        // Without this, the late reply (or the rest of a line the board began
        // after its last reply) would be taken for the answer to this code.
        port->discardLateReply(Serial::READ_TIMEOUT_MS);
        m_replyOwed = false;
    }
    // A frame written whole reaches the board: only a pure query may go twice,
    // any other code (a move, an extrusion) would be carried out twice. A board
    // already silent is not asked twice: that would only double its cost.
    const bool mayRepeat = boardprotocol::isPureQuery(code) && !m_silent.load();
    result = LinkResult::WriteFailed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        port->tcflush();
        if (port->send(code) != 0) {
            result = LinkResult::WriteFailed;
            continue;
        }
        m_replyOwed = true;
        noteWritten();
        const int got = port->recv(reply);
        m_replyOwed = false;
        if (got >= 0) {
            // A reply too long for its room (no line end) is read but unreadable.
            result = reply == Serial::READ_FAILED_TEXT ? LinkResult::Unreadable : LinkResult::Ok;
            noteReply(result);
            noteHeaterWords(code, reply, result);
            return reply;
        }
        result = LinkResult::NoReply;
        noteReply(result);
        noteHeaterWords(code, reply, result);
        // After a stop of the print the query is not asked again: no new
        // exchange begins once the one in flight has ended.
        if (!mayRepeat || streamStopWait() != StopWait::None)
            break;
    }
    qWarning() << code.c_str() << " send & recv error.";
    std::printf("%s\n", port->errmsg().c_str());
    std::fflush(stdout);
    // A fresh start of the line after a failure, unless it was closed on
    // purpose: an update or a flasher has it now.
    if (!m_closedOnPurpose) {
        port->close();
        port->open();
    }
    return failureText(result).toStdString();
}

std::string SerialObject::serialSendBase(const std::string &code)
{
    LinkResult result;
    return exchange(code, result);
}

namespace {
// The code's bytes as the port writes them, in one copy.
std::string localBytes(const QString &code)
{
    const QByteArray bytes = code.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
}  // namespace

QString SerialObject::serialCheckCode(const QString &code)
{
    QString reply;
    checkCode(code, reply);
    return reply;
}

SerialObject::LinkResult SerialObject::checkCode(const QString &code, QString &reply)
{
    const std::string bytes = localBytes(code);
    LinkResult result;
    std::string text;
    const boardprotocol::GcodeLine words = boardprotocol::tokenize(code);
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        text = exchange(bytes, result);
        // The free-slot count of "M117" (asked by the credit wait) and of
        // "M112" (which empties the board's queue, a heat wait with it, so the
        // heaters-off after a stop never waits on a stuck ready line). Taken
        // under the exchange lock, like a paced code's count, so the count of
        // the later exchange stands.
        if (result == LinkResult::Ok && (words.is("M112") || words.is("M117")))
            if (const std::optional<int> credits = boardprotocol::readCredits(text))
                bufsizeFlag.store(*credits);
    }
    reply = QString::fromLocal8Bit(text.c_str());
    tellRequest(result, reply);
    if (result == LinkResult::Ok && words.is("M105"))
        noteTemperatures(reply);
    if (words.is("M112")) {
        if (result == LinkResult::Ok)
            clearHeatWaits();
        // The queue it emptied may have held a heater's off word: that word
        // goes again now, so the board's last word on that heater is off.
        if (heard(result)) {
            const LinkResult offs = sendHeatersOffOwed();
            if (!heard(offs)) {
                result = offs;
                reply = failureText(offs);
            }
        }
    }
    return result;
}

SerialObject::LinkResult SerialObject::sendHeatersOffOwed()
{
    bool bed, nozzle;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        bed = m_heaterWords.bed.resend;
        nozzle = m_heaterWords.nozzle.resend;
    }
    LinkResult first = LinkResult::Ok;
    QString reply;
    // The bed first, as every stop of the panel has sent them.
    for (const auto &[owed, code] : {std::pair{bed, "M140 S0"}, std::pair{nozzle, "M104 S0 T0"}}) {
        if (!owed)
            continue;
        const LinkResult r = sendPaced(QString::fromLatin1(code), reply);
        if (!heard(r) && heard(first))
            first = r;
    }
    return first;
}

void SerialObject::noteHeaterWords(const std::string &code, const std::string &reply, LinkResult result)
{
    HeaterWords &h = m_heaterWords;
    const std::optional<int> free = result == LinkResult::Ok ? boardprotocol::readFreeSlots(reply) : std::nullopt;
    // Every word written before (this one too) has been carried out.
    const auto carriedOut = [](Heater &heater) {
        heater.offQueued = false;
        heater.mayBeOn = heater.mayBeOn && heater.lastWordOn;
    };
    // Only "M" codes touch the heaters or tell of the queue; a print's moves are not read again.
    const boardprotocol::GcodeLine words =
        !code.empty() && code[0] == 'M' ? boardprotocol::tokenize(QString::fromStdString(code)) : boardprotocol::GcodeLine();
    if (words.is("M112")) {
        // Written, it may have emptied the queue, answered or not.
        for (Heater *heater : {&h.nozzle, &h.bed}) {
            heater->resend = heater->resend || heater->offQueued;
            heater->offQueued = false;
        }
        if (free)
            h.capacity = *free;
    } else if (words.is("M121") || words.is("M122")) {
        // The moves are done.
        if (result == LinkResult::Ok && boardprotocol::readMotionDone(QString::fromStdString(reply)).value_or(false)) {
            carriedOut(h.nozzle);
            carriedOut(h.bed);
        }
    } else if (const boardprotocol::HeaterWord w = boardprotocol::readHeaterWord(words);
               w.heater != boardprotocol::HeaterWord::None) {
        Heater &heater = w.heater == boardprotocol::HeaterWord::Nozzle ? h.nozzle : h.bed;
        heater.lastWordOn = w.on;
        if (w.on) {
            // A target set again makes an earlier off word nobody's concern.
            heater.mayBeOn = true;
            heater.offQueued = heater.resend = false;
        } else {
            // Only an off word that switches a heater off matters if emptied.
            heater.offQueued = heater.mayBeOn;
            if (heard(result))
                heater.resend = false;
        }
    }
    // Every slot free after this frame: the queue is empty.
    if (free && h.capacity > 0 && *free >= h.capacity) {
        carriedOut(h.nozzle);
        carriedOut(h.bed);
    }
    publishResendOwed();
}

void SerialObject::publishResendOwed() { m_offResendOwed.store(m_heaterWords.nozzle.resend || m_heaterWords.bed.resend); }

int SerialObject::parseResult(const std::string &reply, int &count)
{
    const std::optional<int> credits = boardprotocol::readCredits(reply);
    if (!credits)
        return -1;
    count = *credits;
    return 0;
}

int SerialObject::statusCheck(const std::string &code)
{
    int polls = 0;
    int stopPolls = 0;
    int64_t lastHeatPoll = nowMs();
    const int64_t pollUs = tessaro::scaledUs(BUFFER_POLL_MS * 1000);
    const struct timespec pollWait = {static_cast<time_t>(pollUs / 1000000),
                                      static_cast<long>(pollUs % 1000000) * 1000};
    while (bufsizeFlag.load() <= 0) {
        unsigned int level = 1;
        int r = gpio_read(m_gpioBufCheckFd, &level);
        if (r < 0) {
            qWarning() << "gpio_read failed: " << std::strerror(-r);
            return -1;
        }
        while (level == 1) {
            // A link request that may no longer write this code (a stop waits,
            // the board fell silent, its asker gave up) waits no longer.
            if (refusal(requestAllowed(false), code))
                return -1;
            const StopWait stop = streamStopWait();
            if (stop == StopWait::Now || (stop == StopWait::Grace && ++stopPolls > STOP_GRACE_POLLS)) {
                qDebug() << "statusCheck: the print was asked to quit";
                return -1;
            }
            // A board that holds its queue for the file's own heat wait is
            // waited for while the heater is short of its target.
            if (nowMs() - lastHeatPoll >= tessaro::scaledMs(HEAT_POLL_MS)) {
                lastHeatPoll = nowMs();
                if (heatWaitHolds()) {
                    markProgress();
                    polls = 0;
                }
            }
            if (streamStalled()) {
                if (streamSilent())
                    qWarning() << "statusCheck: the board has answered nothing for" << STALL_LIMIT_MS << "ms";
                else
                    qWarning() << "statusCheck: the board has taken no line for" << STALL_LIMIT_MS << "ms";
                return -1;
            }
            if (++polls > MAX_BUFFER_POLLS) {
                qWarning() << "again check gpio count more than 10 ";
                return -1;
            }
            struct pollfd p = {m_gpioBufCheckFd, POLLPRI, 0};
            int n = ::ppoll(&p, 1, &pollWait, nullptr);
            if (n < 0) {
                qDebug() << "poll error: " << std::strerror(errno);
                return -1;
            }
            if (n == 0) {
                r = gpio_read(m_gpioBufCheckFd, &level);
                if (r < 0) {
                    qWarning() << "gpio_read failed: " << std::strerror(-r);
                    return -1;
                }
                continue;
            }
            if (!(p.revents & POLLPRI))
                break;
            r = gpio_read(m_gpioBufCheckFd, &level);
            if (r < 0) {
                qWarning() << "gpio_read failed: " << std::strerror(-r);
                return -1;
            }
            if (level == 1)
                qDebug() << "bufcheckvalue=" << level;
        }
        // Once the print was asked to stop, no new exchange begins: the closing
        // code takes the slot the falling line shows, without asking "M117".
        const StopWait stop = streamStopWait();
        if (stop == StopWait::Now || streamStalled())
            return -1;
        if (stop == StopWait::Grace) {
            bufsizeFlag.store(1);
            return 0;
        }
        // The exchange records the count it reads.
        const std::string reply = serialCheckCode("M117").toLocal8Bit().toStdString();
        int count = 0;
        if (parseResult(reply, count) != 0) {
            qDebug() << "Unknown result: " << reply.c_str() << " [bufsizeFlag]: " << bufsizeFlag.load();
            return -1;
        }
    }
    return 0;
}

QString SerialObject::serialSendCode(const QString &code)
{
    QString reply;
    sendPaced(code, reply);
    return reply;
}

SerialObject::LinkResult SerialObject::sendPaced(const QString &code, QString &reply)
{
    const LinkResult result = sendPacedOnce(code, reply);
    tellRequest(result, reply);
    return result;
}

SerialObject::LinkResult SerialObject::sendPacedOnce(const QString &code, QString &reply)
{
    const std::string bytes = localBytes(code);
    if (!m_gpio_mutex.try_lock_for(std::chrono::milliseconds(tessaro::scaledMs(GPIO_MUTEX_TIMEOUT_MS)))) {
        qDebug() << " obtian m_gpio_mutex failed: timeout";
        reply = failureText(LinkResult::LockTimeout);
        return LinkResult::LockTimeout;
    }
    // The credit check, the send and the refresh of the count are one step under
    // the credit lock: two senders that both saw the last free slot would
    // otherwise both send and overrun the board's queue. The guard owns the lock
    // taken above, so a thread cancelled inside the wait still releases it.
    std::unique_lock<std::timed_mutex> guard(m_gpio_mutex, std::adopt_lock);
    if (bufsizeFlag.load() <= 0 && statusCheck(bytes) != 0) {
        guard.unlock();
        qDebug() << "statusCheck failed";
        const LinkResult result = refusal(requestAllowed(false), bytes).value_or(LinkResult::CreditWait);
        reply = failureText(result);
        return result;
    }
    if (bufsizeFlag.load() < 1) {
        qDebug() << "not run this";
        reply.clear();
        return LinkResult::CreditWait;
    }
    LinkResult result;
    std::string text;
    std::optional<int> credits;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        text = exchange(bytes, result);
        // The count is set under the exchange lock: a stop's "M112" that runs
        // after this exchange refreshes it after, and its count stands.
        // (A reply read but without a count is as unreadable as a garbled one.)
        if (written(result)) {
            credits = result == LinkResult::Ok ? boardprotocol::readCredits(text) : std::nullopt;
            // Without one, the frame went out whole but its answer is lost or
            // unreadable: the board may well have queued it, so it is never
            // written again, and the free slots are learned afresh ("M117")
            // before the next paced code.
            bufsizeFlag.store(credits ? *credits : 0);
        }
    }
    reply = QString::fromLocal8Bit(text.c_str());
    if (!written(result))
        return result;
    if (credits) {
        markProgress();
        return LinkResult::Ok;
    }
    qDebug() << "Unknown result: " << reply;
    if (result != LinkResult::NoReply)
        result = LinkResult::Unreadable;
    reply = failureText(result);
    return result;
}

int64_t SerialObject::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SerialObject::noteWritten()
{
    int64_t nothing = NOTHING_OWED;
    m_owedSinceMs.compare_exchange_strong(nothing, nowMs());
}

void SerialObject::noteReply(LinkResult result)
{
    // A garbled reply is no answer for the clock, but something did come.
    if (result == LinkResult::Ok)
        m_owedSinceMs.store(NOTHING_OWED);
    const bool silent = result == LinkResult::NoReply;
    if (silent && !m_silent.exchange(true))
        ++m_silences;
    else if (!silent)
        m_silent.store(false);
}

int64_t SerialObject::unansweredMs() const
{
    const int64_t since = m_owedSinceMs.load();
    return since == NOTHING_OWED ? 0 : std::max<int64_t>(0, nowMs() - since);
}

bool SerialObject::stopWithHeatersOff(const std::function<bool()> &keepTrying)
{
    // Counted before its first frame: the print loop's closing code keeps out of its way.
    struct Underway {
        std::atomic<int> &count;
        explicit Underway(std::atomic<int> &c) : count(c) { ++count; }
        ~Underway() { --count; }
    } underway(m_stopsUnderway);
    {
        // Both off words are owed from here: the "M112" sends them after it,
        // and until the board has heard them they stay owed.
        std::lock_guard<std::mutex> locker(m_mutex);
        m_heaterWords.nozzle.resend = m_heaterWords.bed.resend = true;
        publishResendOwed();
    }
    for (;;) {
        QString reply;
        if (heard(checkCode(QStringLiteral("M112"), reply)))
            return true;
        if (!keepTrying())
            return false;
        qWarning() << "serial/SerialObject.cpp" << "stopWithHeatersOff" << "not answered, again:" << reply;
        tessaro::scaledSleepMs(STOP_RETRY_PAUSE_MS);
    }
}

bool SerialObject::switchHeatersOff(const std::function<bool()> &keepTrying)
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_heaterWords.nozzle.resend = m_heaterWords.bed.resend = true;
        publishResendOwed();
    }
    for (;;) {
        // Each heard word is owed no more: a try again sends what is left.
        const LinkResult result = sendHeatersOffOwed();
        if (heard(result))
            return true;
        if (!keepTrying())
            return false;
        qWarning() << "serial/SerialObject.cpp" << "switchHeatersOff" << "not answered, again:" << failureText(result);
        tessaro::scaledSleepMs(STOP_RETRY_PAUSE_MS);
    }
}

void SerialObject::noteTemperatures(const QString &reply)
{
    const boardprotocol::TemperatureReply t = boardprotocol::readTemperatures(reply);
    if (!t.valid)
        return;
    std::lock_guard<std::mutex> locker(m_tempMutex);
    m_lastReading = t;
    // A heat wait ends at its target, not near it: the board holds its queue
    // until then, and a bed can take minutes for its last degrees. The stall
    // count starts afresh once it is there.
    bool reached = false;
    if (m_nozzleWaitTarget && t.nozzle >= *m_nozzleWaitTarget) {
        m_nozzleWaitTarget.reset();
        reached = true;
    }
    if (m_bedWaitTarget && t.bed >= *m_bedWaitTarget) {
        m_bedWaitTarget.reset();
        reached = true;
    }
    if (reached)
        markProgress();
}

namespace {
// The board reports whole degrees. A target it has not taken yet means the
// code still waits behind other lines: the board's queue is not held by it.
bool waitBegun(const boardprotocol::TemperatureReply &r, int reported, double target)
{
    return r.valid && std::abs(reported - target) < 1.0;
}
}  // namespace

bool SerialObject::HeatWait::nozzleHolds() const
{
    return nozzle && waitBegun(reading, reading.nozzleTarget, nozzleTarget) && reading.nozzle < nozzleTarget;
}

bool SerialObject::HeatWait::bedHolds() const
{
    return bed && waitBegun(reading, reading.bedTarget, bedTarget) && reading.bed < bedTarget;
}

void SerialObject::noteHeatWait(const QString &code)
{
    const boardprotocol::GcodeLine words = boardprotocol::tokenize(code);
    const bool nozzle = words.is("M109");
    if (!nozzle && !words.is("M190"))
        return;
    bool ok = false;
    const double target = words.value(QLatin1Char('S')).value_or(QString()).toDouble(&ok);
    if (!ok || target <= 0)
        return;  // a heater switched off is no wait
    std::lock_guard<std::mutex> locker(m_tempMutex);
    (nozzle ? m_nozzleWaitTarget : m_bedWaitTarget) = target;
}

void SerialObject::clearHeatWaits()
{
    std::lock_guard<std::mutex> locker(m_tempMutex);
    m_nozzleWaitTarget.reset();
    m_bedWaitTarget.reset();
}

SerialObject::HeatWait SerialObject::heatWait()
{
    std::lock_guard<std::mutex> locker(m_tempMutex);
    HeatWait w;
    w.nozzle = m_nozzleWaitTarget.has_value();
    w.bed = m_bedWaitTarget.has_value();
    w.nozzleTarget = m_nozzleWaitTarget.value_or(0);
    w.bedTarget = m_bedWaitTarget.value_or(0);
    w.reading = m_lastReading;
    return w;
}

bool SerialObject::parseTemperatureReply(const QString &reply, int &nozzle, int &platform)
{
    if (!reply.startsWith('T'))
        return false;
    // A reply beginning with "T" but not of the "M105" form reads as zeros.
    const boardprotocol::TemperatureReply t = boardprotocol::readTemperatures(reply);
    nozzle = t.nozzle;
    platform = t.bed;
    return true;
}

bool SerialObject::motionFinished(const QString &reply)
{
    return boardprotocol::readMotionDone(reply).value_or(false);
}

QString SerialObject::hostHeartCheckTemperature()
{
    const QString reply = serialCheckCode("M105");
    std::lock_guard<std::mutex> locker(m_tempMutex);
    m_temperatureReply = reply;
    if (!parseTemperatureReply(reply, m_nozzleCurrentTemp, m_platformCurrentTemp))
        qDebug() << "Check temperature error: " << reply;
    return m_temperatureReply;
}

int SerialObject::nozzleCurrentTemp()
{
    std::lock_guard<std::mutex> locker(m_tempMutex);
    return m_nozzleCurrentTemp;
}

int SerialObject::platformCurrentTemp()
{
    std::lock_guard<std::mutex> locker(m_tempMutex);
    return m_platformCurrentTemp;
}

QString SerialObject::temperatureReply()
{
    std::lock_guard<std::mutex> locker(m_tempMutex);
    return m_temperatureReply;
}

bool SerialObject::isMoving()
{
    const QString r122 = serialCheckCode("M122");
    const QString r121 = serialCheckCode("M121");
    return !(motionFinished(r122) && motionFinished(r121));
}

void SerialObject::serialSendTest()
{
    qCritical() << "serial/SerialObject.cpp" << "serialSendTest";
    Serial *port = requirePort();
    for (int i = 0; i < 3; ++i)
        port->send("M103");
    // The next exchange flushes both queues first: without the drain it could
    // throw away link-test frames that have not left the port yet.
    port->drain();
}

void SerialObject::stopAndRemoveBuff()
{
    serialCheckCode("M112");
}

void SerialObject::stopSendCmd()
{
    qDebug() << "isStopSendCmd = true";
    isStopSendCmd.store(true);
}

// ---- C string helpers ----

void strBuffClear(char *text)
{
    if (text == nullptr)
        return;
    while (*text != '\0')
        *text++ = '\0';
}

int seatStr(const char *source, const char *aim)
{
    if (source == nullptr || aim == nullptr) {
        std::puts("Error parameter: NULL. ");
        return -1;
    }
    if (std::strlen(source) < std::strlen(aim)) {
        std::puts("Error : aim is too long.");
        return -1;
    }
    const char *hit = std::strstr(source, aim);
    if (hit == nullptr) {
        std::puts("Error : no aim string.");
        return -1;
    }
    return static_cast<int>(hit - source);
}

char *cutStr(const char *source, const char *marker, char *room, int count)
{
    if (source == nullptr || marker == nullptr || room == nullptr) {
        std::puts("Error parameter: NULL. ");
        return nullptr;
    }
    if (static_cast<long>(std::strlen(source)) - static_cast<long>(std::strlen(marker)) < count) {
        std::puts("Error length input or aim is too long. ");
        return nullptr;
    }
    const char *hit = std::strstr(source, marker);
    if (hit == nullptr) {
        std::printf("Error : There is no %s\n", marker);
        return nullptr;
    }
    strBuffClear(room);
    const char *from = hit + std::strlen(marker);
    int i = 0;
    for (; i < count && from[i] != '\0'; ++i)
        room[i] = from[i];
    for (; i < count; ++i)
        room[i] = '\0';
    return room;
}

char *pickStrEndStr(const char *source, const char *start, const char *end, char *room)
{
    if (source == nullptr || start == nullptr || end == nullptr || room == nullptr) {
        std::puts("Error parameter: NULL. ");
        return nullptr;
    }
    const char *first = std::strstr(source, start);
    const char *firstEnd = std::strstr(source, end);
    if (first == nullptr || firstEnd == nullptr) {
        std::puts("Error input: no contains. ");
        return nullptr;
    }
    if (std::strlen(source) < std::strlen(start) + std::strlen(end)) {
        std::puts("Error paramenter: too long. ");
        return nullptr;
    }
    // The end is searched after the start, so "X:10.00 Y:20.00" yields "10.00"
    // for the start "X:" and the end " " although a blank may come earlier.
    const char *from = first + std::strlen(start);
    const char *to = std::strstr(from, end);
    if (to == nullptr) {
        std::puts("Error parameter: use error. ");
        return nullptr;
    }
    strBuffClear(room);
    std::memcpy(room, from, static_cast<size_t>(to - from));
    return room;
}
