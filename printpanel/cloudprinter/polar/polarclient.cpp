/*
 * Links the printer to the Polar Cloud over a socket.io connection. A connect brings "welcome",
 * answered by a signed hello or, without a serial number, by a registration whose closing
 * connection leads to a second one. An accepted hello starts the status thread; its reports ask
 * for an upload form, and the form's arrival starts the snapshot thread. A print event starts a
 * detached download whose finished file goes to the printing page by signal. Job and status fields
 * lie under m_statusMutex, thread slots under m_workerMutex, and events are judged under
 * m_connectionMutex.
 */
#include "cloudprinter/polar/polarclient.h"

#include "Files/polarconfigsavefile.h"
#include "Files/serialnofile.h"
#include "UI/main/startup.h"
#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/polar/polarhost.h"
#include "cloudprinter/polar/polarsign.h"
#include "fileManager/DownLoadFile.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#ifndef TESSARO_POLAR_URL
#define TESSARO_POLAR_URL "https://printer.polarcloud.example"
#endif
#ifndef TESSARO_POLAR_EIO
#define TESSARO_POLAR_EIO 4
#endif

// The index is the number sent as "status" and the text is sent as "progress", so the order is
// part of the protocol: state 3 goes out with "Printing", state 7 with "Complete". reportLocked
// indexes it unchecked, so m_cloudPrintState has to stay within 0 to 15.
const char *const Cloud_Print_State_String[16] = {
    "Idle",     "Serial",           "Preparing", "Printing", "Paused", "Postprocessing", "Canceling",     "Complete",
    "Updating", "ColdPause", "ChangingFilament", "TCPIP",    "Error",  "Disconnected",   "DoorOpen", "ClearBuildPlate"};

// A stop request that wakes the thread from its sleep.
struct StopFlag {
    // Guards stop. The thread holds its own shared pointer to the flag, so the flag outlives the
    // Worker slot that it was taken from.
    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;
    // Sleeps the scaled duration; false when asked to stop.
    bool sleepMs(int64_t ms) { return sleepScaledMs(tessaro::scaledMs(ms)); }
    // An answer watch judges the service by its silence: it has the silence scale.
    bool watchMs(int64_t ms) { return sleepScaledMs(tessaro::silenceScaledMs(ms)); }
    bool sleepScaledMs(int64_t scaledMs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before the first wait as well as after each wake-up. A stop
        // requested before the sleep begins therefore ends it at once, and a spurious wake-up does
        // not shorten it.
        cv.wait_for(lock, std::chrono::milliseconds(scaledMs), [this] { return stop; });
        return !stop;
    }
    bool stopped()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return stop;
    }
    void requestStop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
        cv.notify_all();
    }
};

namespace {

constexpr const char *kSource = "cloudprinter/polarclient";
// Bounds the wait for the old connection to close: ten million sleeps of at least 1 ms come to
// 10,000 seconds, more than two and a half hours.
constexpr int kStartWaits = 10000000;  // 1 ms each
constexpr int kStateIdle = 0, kStatePreparing = 2, kStatePrinting = 3, kStatePaused = 4, kStateCanceling = 6,
              kStateComplete = 7;
// The position of a name here is its index in m_uploadFields. uploadImageToPolarCloud picks the
// values by that index, so a change of order must be made in its postFormData call too.
const char *const kFormFieldNames[8] = {"key",          "acl",        "bucket", "X-Amz-Algorithm", "X-Amz-Credential",
                                        "X-Amz-Date", "Policy", "X-Amz-Signature"};

PolarHost *host() { return PolarHost::instance(); }
FILESNAMESPACE::CPolarConfigSaveFile *config() { return FILESNAMESPACE::PolarConfigSaveFile(); }

int64_t nowMs()
{
    // The steady clock does not jump when the wall clock is set, so differences such as the wait
    // for a job's start stay right. The value is no time of day.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString q(const std::string &s) { return QString::fromStdString(s); }

// What a registration that does not come through tells the user.
QString registrationFailedText()
{
    return QCoreApplication::translate("QObject", "A server error of some sort\nhas occurred; try again in a bit.");
}

sio::MessagePtr integer(int64_t v) { return sio::Message::integer(v); }
sio::MessagePtr floating(double v) { return sio::Message::floating(v); }

// An integer field, read from an integer or a whole floating-point number.
bool intField(const sio::MessagePtr &m, const char *key, int64_t &out)
{
    sio::MessagePtr v = m->get(key);
    if (!v)
        return false;
    // On false, out keeps its former value, so callers look at it after a true result. An integer
    // is taken as it is, without the bound used for floating-point numbers below.
    if (v->kind() == sio::Message::Kind::Integer) {
        out = v->getInt();
        return true;
    }
    // The finite test and the 1e9 bound keep the cast within what int64_t can hold; a cast from
    // NaN or infinity would be undefined. The cast drops any fraction, so 60.7 gives 60.
    if (v->kind() == sio::Message::Kind::Double && std::isfinite(v->getDouble()) &&
        std::fabs(v->getDouble()) < 1e9) {
        out = static_cast<int64_t>(v->getDouble());
        return true;
    }
    return false;
}

// A URL the service names for a transfer: https only, with a host.
bool safeServiceUrl(const std::string &text)
{
    const QUrl url(q(text), QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

// The job's file name as one safe base name inside /data, "" when none is left.
std::string jobFileName(const std::string &jobName)
{
    // Keeps what follows the last slash, so that the job cannot choose a directory:
    // "a/b/part.gcode" gives "part.gcode", and "a/" gives an empty name, which ends the job in
    // handleCmdPrint.
    const size_t slash = jobName.find_last_of('/');
    std::string name = slash == std::string::npos ? jobName : jobName.substr(slash + 1);
    // The limit counts bytes, not characters. A name of 200 bytes with "-999" and ".part" added
    // has 209, still below the 255 that Linux file systems commonly allow.
    if (name.empty() || name == "." || name == ".." || name.size() > 200)
        return std::string();
    // The cast to unsigned char matters for UTF-8 names: where char is signed, bytes from 0x80 up
    // are negative and would be refused as control characters.
    for (char c : name)
        if (c == '\0' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return std::string();
    return name;
}

// The path itself when nothing lies there and no download writes it (busy),
// else the first free "name-N.ext" beside it.
std::string freePath(const std::string &path, const std::set<std::string> &busy = {})
{
    // A path counts as taken when a download has claimed it, even if nothing lies on the disk yet,
    // because the transfer writes to a ".part" file first.
    auto free = [&busy](const std::string &p) { return busy.count(p) == 0 && !QFileInfo::exists(q(p)); };
    if (free(path))
        return path;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // The dot must lie behind the last slash and must not be the first character of the name.
    // "/data/part.gcode" becomes "/data/part-1.gcode", while "/data/.job" has no suffix and
    // becomes "/data/.job-1".
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = hasSuffix ? path.substr(0, dot) : path;
    const std::string suffix = hasSuffix ? path.substr(dot) : std::string();
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = stem + "-" + std::to_string(n) + suffix;
        if (free(candidate))
            return candidate;
    }
    // Reached when the path itself and the numbers 1 to 999 are all taken; the millisecond clock
    // then serves as the number.
    return stem + "-" + std::to_string(nowMs()) + suffix;
}

}  // namespace

void PolarClient::Worker::stop()
{
    // The request comes before the join, or the join would wait for a thread that nobody told to
    // end. A thread cannot join itself, so a worker that ends up here on its own thread is
    // detached and leaves at its next look at the flag.
    if (flag)
        flag->requestStop();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    else if (thread.joinable())
        thread.detach();
    flag.reset();
}

// Takes the worker out under the lock; it is stopped and joined outside it, so a
// thread that waits for the lock while reporting cannot hold up the join.
PolarClient::Worker PolarClient::takeWorker(Worker &w)
{
    std::lock_guard<std::mutex> lock(m_workerMutex);
    // A moved-from std::thread holds no thread, so the slot is free for a new worker while the
    // caller is still joining the old one.
    Worker out;
    out.thread = std::move(w.thread);
    out.flag = std::move(w.flag);
    return out;
}

std::string PolarClient::endpointUrl()
{
    // The environment variable wins when it is set and not empty; otherwise the built-in address
    // serves.
    const char *env = getenv(kUrlEnv);
    return env && *env ? env : TESSARO_POLAR_URL;
}

sio::Protocol PolarClient::endpointProtocol()
{
    const char *env = getenv(kProtocolEnv);
    // Just the number 3 selects Engine.IO 3. Any other value gives version 4, also a text without
    // digits, which atoi reads as 0.
    const int v = env && *env ? atoi(env) : TESSARO_POLAR_EIO;
    return v == 3 ? sio::Protocol::EngineIo3 : sio::Protocol::EngineIo4;
}

PolarClient::PolarClient(QObject *parent) : QObject(parent), m_client(new sio::Client)
{
    qCritical() << kSource << "PolarClient";
    // The three timers have no parent, so the destructor deletes them. They live on the
    // constructing thread, which is why other threads reach them through armTimer and
    // armCloseTimer.
    m_closeTimer = new QTimer;
    m_closeTimer->setInterval(kCloseDelayMs);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, [this] {
        // A start since the stop took the pending close back, also one already queued.
        if (m_closePending.exchange(false))
            delayCheckCloseSocketStatus();
    });
    m_registerDeadline = new QTimer;
    m_registerDeadline->setSingleShot(true);
    // A timeout may already be on its way when the registration ends, so the flag is looked at
    // again here and in the retry timer below.
    connect(m_registerDeadline, &QTimer::timeout, this, [this] {
        if (m_registering)
            abandonRegistration(registrationFailedText());
    });
    m_registerRetry = new QTimer;
    m_registerRetry->setSingleShot(true);
    connect(m_registerRetry, &QTimer::timeout, this, [this] {
        if (m_registering)
            polarCloudStart();
    });
    // A stored serial number greets at once; a registration that brought none
    // waits before the next attempt, and gives up after the last.
    connect(this, &PolarClient::sig_Register_success, this, [this] {
        if (!m_registering)
            return;
        // Read once, so that the tests and the shift below work on one number even if
        // endRegistration sets the counter to zero meanwhile.
        const int attempts = m_registerAttempts;
        if (!config()->getPolarSerialNo().trimmed().isEmpty() || attempts <= 0) {
            polarCloudStart();
        } else if (attempts >= kRegisterAttempts) {
            abandonRegistration(registrationFailedText());
        } else {
            // The wait doubles with the attempts: the first failure waits one kRegisterBackoffMs,
            // the second two, the third four, and from the fifth on it stays at sixteen. Zero
            // attempts took the first branch, so the shift is not negative here.
            armTimer(m_registerRetry, static_cast<int>(tessaro::scaledMs(int64_t(kRegisterBackoffMs)
                                                                         << std::min(attempts - 1, 4))));
        }
    });
}

PolarClient::~PolarClient()
{
    qCritical() << kSource << "~PolarClient";
    // The worker threads use this object, so they are joined before anything they touch goes away.
    takeWorker(m_uploadThread).stop();
    takeWorker(m_statusThread).stop();
    takeWorker(m_getUrlWatchThread).stop();
    {
        std::unique_lock<std::mutex> lock(m_downloadMutex);
        // Download threads are detached and cannot be joined; they are counted instead.
        // downloadJob lowers the count as its last step and under this mutex, so once the wait
        // ends no download uses the object any longer.
        m_downloadDone.wait(lock, [this] { return m_downloadsRunning == 0; });
    }
    m_client->clearListeners();
    m_client.reset();
    m_socket.reset();
    delete m_closeTimer;
    delete m_registerDeadline;
    delete m_registerRetry;
}

// ---- connection

void PolarClient::polarCloudStart()
{
    qCritical() << kSource << "polarCloudStart" << "m_socketOpen:" << (m_socketOpen ? "true" : "false");
    // Takes back the delayed close of an earlier polarCloudStop. Without this the timer could
    // strip the handlers from the socket that is opened below.
    armCloseTimer(false);
    // OnSocketClosed clears the flag from the connection's side. The calling thread sleeps here
    // until then, and on giving up it returns before any setting has been read.
    for (int i = 0; m_socketOpen; ++i) {
        if (i >= kStartWaits) {
            qCritical() << kSource << "polarCloudStart" << "the previous connection did not close";
            return;
        }
        usleep(1000);
    }
    // The account, the PIN and the serial number are read anew at each start. This is how the
    // second connection of a registration comes to know the serial number stored by the first, and
    // so says hello instead of registering again.
    m_email = config()->getPolarAccount().toStdString();
    m_pin = config()->getPolarPIN().toStdString();
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        m_serialNumber = config()->getPolarSerialNo().trimmed().toStdString();
    }
    // Stopped threads are forgotten; a status thread left by a stop-less restart ends here too.
    takeWorker(m_statusThread).stop();
    // Joined without m_statusMutex held: the status and upload loops both take that lock, and a
    // join under it could wait for ever.
    takeWorker(m_uploadThread).stop();
    forgetUploadForm();
    endAnswerWatches();
    m_getUrlAnswered = false;
    m_cameraAnnounced = false;
    // Connecting comes last, because "welcome" can arrive as soon as the connection stands and its
    // handler uses the fields set above.
    slot_connect_cloud();
}

void PolarClient::slot_connect_cloud()
{
    qCritical() << kSource << "slot_connect_cloud";
    sio::ClientOptions options = m_client->options();
    options.protocol = endpointProtocol();
    options.caBundle = httpcore::caBundle();
    m_client->setOptions(options);
    // The handlers and the socket's join are made under the connection's lock:
    // the close of the connection before cannot take them away meanwhile.
    std::lock_guard<std::recursive_mutex> connectionLock(m_connectionMutex);
    // Numbers the connection. The event handlers keep the number they were made with, so after a
    // change from 4 to 5 an event still arriving through a handler of connection 4 is dropped in
    // OnNewMessage.
    const unsigned connection = ++m_connection;
    m_takingEvents = true;
    const sio::SocketPtr socket = m_client->socket("");
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_socket = socket;
    }
    // These are the events listened for. "command", "getQueueResponse", "sendNextPrintResponse",
    // "update" and "new message" have no row in the table of OnNewMessage, so they are logged and
    // nothing else. A new command needs an entry in both places.
    for (const char *name : {"cancel", "command", "delete", "getQueueResponse", "getUrlResponse", "helloResponse",
                             "pause", "print", "registerResponse", "resume", "sendNextPrintResponse", "temperature",
                             "unregisterResponse", "update", "welcome", "new message", "customCommand"}) {
        socket->on(name, [this, connection](const std::string &n, const sio::MessagePtr &m, bool a,
                                            sio::MessageList &l) { OnNewMessage(connection, n, m, a, l); });
    }
    m_client->setFailListener([this] { OnFailed(); });
    m_client->setCloseListener([this](sio::CloseReason r) { OnClosed(r); });
    m_client->setSocketOpenListener([this](const std::string &nsp) { OnSocketOpened(nsp); });
    m_client->setSocketCloseListener([this](const std::string &nsp) { OnSocketClosed(nsp); });
    m_client->setReconnectListener([this](unsigned a, unsigned d) { OnReconnected(a, d); });
    // The handlers and listeners are in place before this call, so the first events of the
    // connection are not missed.
    m_client->connect(endpointUrl());
}

void PolarClient::OnSocketOpened(const std::string &)
{
    qCritical() << kSource << "OnSocketOpened";
    // Ends nothing by itself: the status thread waits for the accepted hello. The flag lets getUrl
    // and reportLocked send, and makes a new start wait for the close.
    m_socketOpen = true;
}

void PolarClient::OnSocketClosed(const std::string &)
{
    qCritical() << kSource << "OnSocketClosed";
    host()->setCloudConnectState(0);
    // Must fall before endAnswerWatches raises the epoch. getUrl reads the two the other way
    // round, so it either sees the closed socket and asks nothing, or holds an old epoch that
    // silences its watch.
    m_socketOpen = false;
    endAnswerWatches();
}

void PolarClient::OnClosed(sio::CloseReason)
{
    qCritical() << kSource << "OnClosed";
    host()->setCloudConnectState(0);
    {
        // A connection made since (a reconnect, the registration's second one)
        // keeps its handlers and its socket.
        std::lock_guard<std::recursive_mutex> lock(m_connectionMutex);
        const sio::SocketPtr socket = defaultSocket();
        // m_takingEvents is false from beginClosing until the next slot_connect_cloud. A
        // connection that was merely lost therefore keeps its handlers for the reconnect, and one
        // begun to close loses them here.
        if (socket && !m_takingEvents) {
            socket->offAll();
            socket->offError();
            socket->close();
        }
    }
    // This is the step between the two connections of a registration. The signal's handler in the
    // constructor then starts again at once with a stored serial number, waits for a retry, or
    // gives up. It is emitted after the connection lock is released.
    if (m_registering)
        emit sig_Register_success();
}

void PolarClient::OnReconnected(unsigned, unsigned)
{
    qCritical() << kSource << "OnReconnected";
    std::lock_guard<std::mutex> lock(m_workerMutex);
    // A running status thread means a hello was accepted before. The link counts as down until an
    // answer from the service or the next report sets state 2 again.
    if (m_statusThread.running())
        host()->setCloudConnectState(0);
}

void PolarClient::OnFailed()
{
    qCritical() << kSource << "OnFailed";
}

void PolarClient::polarCloudStop()
{
    qCritical() << kSource << "polarCloudStop";
    // The order matters. Events are refused first, or a late "helloResponse" could start a status
    // thread after the old one was stopped; the registration ends before the close, or OnClosed
    // would start it again. Callers must not hold m_statusMutex, because the threads joined below
    // take it.
    beginClosing();
    endRegistration();
    cancelUploadImagePthread();
    forgetUploadForm();
    cancelStatusUpdate();
    endAnswerWatches();
    host()->setCloudConnectState(0);
    m_client->close();
    // A delayed second step: if no new start takes it back, delayCheckCloseSocketStatus removes
    // the handlers and closes the socket.
    armCloseTimer(true);
}

void PolarClient::beginClosing()
{
    // A handler running on another thread holds this lock, so the call waits until it is done. The
    // lock is recursive because handlers such as handleCmdRegisterResponse call this while
    // OnNewMessage already holds it.
    std::lock_guard<std::recursive_mutex> lock(m_connectionMutex);
    m_takingEvents = false;
}

void PolarClient::forgetUploadForm()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    // Zero lies below the renewal limit of renewUploadUrlLocked, so a report made with the camera
    // open asks for a new form.
    m_urlExpires = 0;
}

void PolarClient::endAnswerWatches()
{
    // Raised before the join, so that a watch waking at this very moment finds another number than
    // its own and reports no time-out.
    ++m_answerEpoch;
    m_getUrlPending = false;  // the next report asks again, on the new connection
    takeWorker(m_getUrlWatchThread).stop();
}

void PolarClient::armTimer(QTimer *timer, int ms)
{
    // A QTimer may be started and stopped just on its own thread. AutoConnection runs the lambda
    // directly there and queues it from other threads. A negative ms stops the timer.
    QMetaObject::invokeMethod(timer, [timer, ms] {
        if (ms >= 0)
            timer->start(ms);
        else
            timer->stop();
    }, Qt::AutoConnection);
}

void PolarClient::endRegistration()
{
    // With this flag down, OnClosed and queued timer events no longer carry the registration on.
    // Clearing m_registerSent as well makes a late "registerResponse" count as unasked.
    m_registering = false;
    m_registerSent = false;
    m_registerAttempts = 0;
    armTimer(m_registerDeadline, -1);
    armTimer(m_registerRetry, -1);
}

// The registration did not come through: the service is switched off, as after a refusal.
void PolarClient::abandonRegistration(const QString &text)
{
    qCritical() << kSource << "abandonRegistration" << "the registration did not complete";
    beginClosing();
    // Has to come before the close: with m_registering still set, OnClosed would begin another
    // attempt.
    endRegistration();
    // cancelRegistration passes an empty text, since a user who cancels needs no error dialog.
    if (!text.isEmpty())
        emitCloudErrorDialogShow(QString(), text);
    emit sig_error_close_polarcloud();
    config()->setPolarSwitch("OFF");
    host()->setCloudConnectState(0);
    m_client->close();
}

void PolarClient::cancelRegistration()
{
    qCritical() << kSource << "cancelRegistration";
    if (m_registering)
        abandonRegistration(QString());
}

// The timer belongs to the thread that made the client; other threads ask it there.
void PolarClient::armCloseTimer(bool arm)
{
    // Written here at once, while the timer itself may be reached later through its thread's event
    // queue.
    m_closePending = arm;
    QTimer *timer = m_closeTimer;
    QMetaObject::invokeMethod(timer, [timer, arm] {
        if (arm)
            timer->start();
        else
            timer->stop();
    }, Qt::AutoConnection);
}

void PolarClient::delayCheckCloseSocketStatus()
{
    qCritical() << kSource << "delayCheckCloseSocketStatus";
    beginClosing();
    endRegistration();
    m_closePending = false;
    QTimer *timer = m_closeTimer;
    QMetaObject::invokeMethod(timer, [timer] { timer->stop(); }, Qt::AutoConnection);
    host()->setCloudConnectState(0);
    if (const sio::SocketPtr socket = defaultSocket()) {
        socket->offAll();
        socket->offError();
        socket->close();
    }
}

void PolarClient::polarReconnect()
{
    qCritical() << kSource << "polarReconnect";
    // State 2 is the established link. Without one there is no hello to renew, and the next
    // connect says the current camera state anyway.
    if (host()->cloudConnectState() != 2)
        return;
    polarCloudStop();
    // The new start has to find the old socket closed. When the close does not come within
    // kStartWaits steps, no new connection is begun.
    for (int i = 0; m_socketOpen; ++i) {
        if (i >= kStartWaits)
            return;
        usleep(1000);
    }
    polarCloudStart();
}

void PolarClient::ioSocketSendTimeOut()
{
    // Called by the watch thread of getUrl when no answer came in time. It tells the user and asks
    // for the camera to be closed; with the camera closed, renewUploadUrlLocked asks for no more
    // forms.
    qCritical() << kSource << "ioSocketSendTimeOut" << "io receive time out";
    emitCloudErrorDialogShow(QString(), QCoreApplication::translate("QObject", "io receive time out."));
    emit sig_actionCloseCamera();
}

void PolarClient::emitCloudErrorDialogShow(QString title, QString text)
{
    emit sig_cloudDownloadErrorDialogShow(title, text);
}

sio::SocketPtr PolarClient::defaultSocket()
{
    // The lock covers just the pointer. The caller gets its own copy and works on one socket
    // throughout, even if slot_connect_cloud puts another in place meanwhile.
    std::lock_guard<std::mutex> lock(m_socketMutex);
    return m_socket;
}

void PolarClient::send(const std::string &event, const sio::MessagePtr &object)
{
    // Without a socket the event is dropped silently, so a caller that depends on an answer has to
    // look at the connection itself, as getUrl does.
    if (const sio::SocketPtr socket = defaultSocket())
        socket->emitEvent(event, object);
}

// ---- dispatch

void PolarClient::OnNewMessage(unsigned connection, const std::string &name, const sio::MessagePtr &message,
                               bool needAck, sio::MessageList &ack)
{
    // The handlers read fields without looking at the kind of the message, so anything but an
    // object ends here.
    if (!message || !message->isObject())
        return;
    qDebug() << kSource << "OnNewMessage" << "nameStr=" << ("\"" + q(name) + "\"");
    // Nothing that arrives on a connection the client has begun to close (an
    // answer to what it asked before a reconnect) changes its state or starts
    // a thread: the new connection asks again.
    std::lock_guard<std::recursive_mutex> lock(m_connectionMutex);
    // The lock stays held until the handler returns. A stop from another thread thus falls before
    // the handler or after it, not into the middle. Threads that a handler joins must therefore
    // not take m_connectionMutex themselves.
    if (connection != m_connection || !m_takingEvents) {
        qCritical() << kSource << "OnNewMessage" << q(name) << "arrived on a connection being closed; dropped";
        return;
    }
    static const std::pair<const char *, Handler> table[] = {
        {"welcome", &PolarClient::handleCmdWelcome},
        {"registerResponse", &PolarClient::handleCmdRegisterResponse},
        {"helloResponse", &PolarClient::handleCmdHelloResponse},
        {"print", &PolarClient::handleCmdPrint},
        {"cancel", &PolarClient::handleCmdCancel},
        {"resume", &PolarClient::handleCmdResume},
        {"pause", &PolarClient::handleCmdPause},
        {"temperature", &PolarClient::handleCmdTemperature},
        {"getUrlResponse", &PolarClient::handleCmdGetUrlResponse},
        {"delete", &PolarClient::handleCmdDelete},
        {"customCommand", &PolarClient::handleCmdCustomCommand},
        {"unregisterResponse", &PolarClient::handleCmdUnregisterResponse},
    };
    for (const auto &entry : table) {
        if (name == entry.first) {
            (this->*entry.second)(name, message, needAck, ack);
            return;
        }
    }
}

// ---- registration and hello

std::string PolarClient::readFileIntoString(const char *path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    // registerDevice then sends an empty public key.
    std::ifstream in(tessaro::rootPath(path), std::ios::binary);
    if (!in)
        return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void PolarClient::handleCmdWelcome(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    const std::string challenge = m->text("challenge");
    qCritical() << kSource << "handleCmdWelcome" << "challenge=" << q(challenge);
    // A known serial number is proved by signing the service's challenge with the private key; the
    // matching public key went out with the registration.
    if (!serialNumber().empty()) {
        hello(polar::signChallenge(tessaro::rootPath(kPrivateKeyPath), challenge));
        return;
    }
    emit sig_start_Register(QCoreApplication::translate("QObject", "Waiting for connection"));
    // The wait for the service's answer judges it by its silence.
    if (!m_registering)
        armTimer(m_registerDeadline, static_cast<int>(tessaro::silenceScaledMs(kRegisterWaitMs)));
    // The first attempt arms the deadline above and later ones leave it running, so one deadline
    // covers all attempts together. This counter sets the length of the retry waits and the last
    // attempt.
    ++m_registerAttempts;
    // Set before the request leaves, because handleCmdRegisterResponse ignores an answer that
    // finds this flag down.
    m_registerSent = true;
    registerDevice();
    // From here on, a closing connection means the next step of the registration, not its end.
    m_registering = true;
}

void PolarClient::registerDevice()
{
    qCritical() << kSource << "registerDevice" << "email=" << ("\"" + q(m_email) + "\"");
    sio::MessagePtr info = sio::Message::object();
    info->set("MAC", host()->ethernetMac());
    sio::MessagePtr m = sio::Message::object();
    m->set("mfg", "zt")
        .set("email", m_email)
        .set("pin", m_pin)
        .set("publicKey", readFileIntoString(kPublicKeyPath))
        .set("mfgSn", FILESNAMESPACE::SerialNoFile()->getSerialNo().trimmed().toStdString())
        .set("myInfo", info);
    send("register", m);
}

void PolarClient::getIPAndMAC(QString &ip, QString &mac)
{
    // The wired address is looked at last and so replaces the Wi-Fi one when both exist. The MAC
    // is the Ethernet one in either case. With neither address, ip stays empty and hello leaves
    // out "MAC" and "localIP".
    ip.clear();
    if (!host()->wifiIp().trimmed().isEmpty())
        ip = host()->wifiIp().trimmed();
    if (!host()->ethernetIp().trimmed().isEmpty())
        ip = host()->ethernetIp().trimmed();
    mac = q(host()->ethernetMac());
    qDebug() << kSource << "getIPAndMAC" << "IPAddress" << ip << "MACAddress" << mac;
}

void PolarClient::hello(const std::string &signature)
{
    qCritical() << kSource << "hello";
    sio::MessagePtr m = sio::Message::object();
    m->set("serialNumber", serialNumber())
        .set("signature", signature)
        .set("protocol", "2.0")
        .set("mfgSn", FILESNAMESPACE::SerialNoFile()->getSerialNo().trimmed().toStdString())
        .set("version", QString(kFirmwareVersionText).trimmed().split(' ').first().toStdString())
        .set("printerType", kPrinterType);
    QString ip, mac;
    getIPAndMAC(ip, mac);
    // Stays empty without an IP address, so an open camera is then announced with an empty camUrl.
    std::string streamUrl;
    if (!ip.isEmpty()) {
        m->set("MAC", mac.toStdString()).set("localIP", ip.toStdString());
        streamUrl = "http://" + ip.toStdString() + ":8080/?action=stream";
    }
    m->set("rotateImg", integer(0));
    // m_cameraAnnounced remembers what this hello told the service. The camera notices at the end
    // compare it with the new state and reconnect just when the two differ.
    if (host()->cameraOpen()) {
        m_cameraAnnounced = true;
        m->set("camOff", integer(0)).set("camUrl", streamUrl);
        qDebug() << kSource << "hello" << "camUrl=" << q(streamUrl);
    } else {
        m_cameraAnnounced = false;
        m->set("camOff", integer(1)).set("camUrl", "");
    }
    send("hello", m);
}

void PolarClient::handleCmdRegisterResponse(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    const std::string status = m->text("status");
    qCritical() << kSource << "handleCmdRegisterResponse" << "status=" << q(status);
    // Only the answer to this printer's own "register" counts: another one
    // would give it a serial number, or switch it off, at the sender's word.
    if (!m_registerSent.exchange(false)) {
        qCritical() << kSource << "handleCmdRegisterResponse" << "no registration outstanding; ignored";
        return;
    }
    if (status == "SUCCESS") {
        const std::string serial = m->text("serialNumber");
        {
            std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
            m_serialNumber = serial;
        }
        qDebug() << kSource << "handleCmdRegisterResponse" << "serialNumber=" << q(serial);
        // Just a serial number of eight characters that begins with "ZT" is stored. "ZT123456" is
        // kept; with "ZT12345" the stored value stays as it was, and since the next start reads
        // the stored one, an empty value there leads to another attempt.
        if (serial.size() == 8 && serial.compare(0, 2, "ZT") == 0)
            config()->setPolarSerialNo(q(serial));
        // m_registering stays set on purpose: the close leads through OnClosed to the second
        // connection, which says hello with the new serial number.
        beginClosing();
        m_client->close();
        return;
    }
    QString text;
    if (!m->has("reason")) {
        text = QCoreApplication::translate("QObject", "\"reason\" field is none.");
    } else {
        const std::string reason = m->text("reason");
        qDebug() << kSource << "handleCmdRegisterResponse" << "reason=" << q(reason);
        static const std::pair<const char *, const char *> reasons[] = {
            {"EMAIL_PIN_ERROR", QT_TRANSLATE_NOOP("QObject", "The supplied e-mail or PIN\ndoes not match an existing\nPolar Cloud account or PIN.")},
            {"FORBIDDEN", QT_TRANSLATE_NOOP("QObject", "Printer already exists with\nthe MAC and it is not owned\nby the supplied account.")},
            {"MFG_MISSING", QT_TRANSLATE_NOOP("QObject", "The register command from the\nprinter is missing the required\nmfg field.")},
            {"MFG_UNKNOWN", QT_TRANSLATE_NOOP("QObject", "The mfg field in the register\ncommand specifies an unrecognized\nmanufacture.")},
            {"SERVER_ERROR", QT_TRANSLATE_NOOP("QObject", "A server error of some sort\nhas occurred; try again in a bit.")},
        };
        // A reason not in the table is shown as the service wrote it.
        text = q(reason);
        for (const auto &r : reasons)
            if (reason == r.first)
                text = QCoreApplication::translate("QObject", r.second);
    }
    emitCloudErrorDialogShow(QString(), text);
    emit sig_error_close_polarcloud();
    // Comes before the close below, because OnClosed would take a registration still open for one
    // to be retried.
    endRegistration();
    config()->setPolarSwitch("OFF");
    beginClosing();
    host()->setCloudConnectState(0);
    m_client->close();
}

void PolarClient::handleCmdHelloResponse(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    const std::string status = m->text("status");
    qCritical() << kSource << "handleCmdHelloResponse" << "status=" << q(status);
    if (status == "SUCCESS") {
        host()->setCloudConnectState(2);
        {
            std::lock_guard<std::mutex> lock(m_workerMutex);
            // A hello is answered after each reconnect too. The running thread then simply goes
            // on, so there are not two of them reporting.
            if (!m_statusThread.running()) {
                auto flag = std::make_shared<StopFlag>();
                m_statusThread.flag = flag;
                m_statusThread.thread = std::thread([this, flag] { statusLoop(flag); });
            }
        }
        // Reached with the flag set just at the end of a new registration: the retries and the
        // deadline end here, and the service learns the camera commands once.
        if (m_registering) {
            endRegistration();
            customCommandList();
        }
        emit sig_conneted_polarcloud();
    } else if (status == "DELETED" || status == "FAILED") {
        endRegistration();
        emit sig_error_close_polarcloud();
        emitCloudErrorDialogShow(
            QString(), status == "DELETED"
                           ? QCoreApplication::translate("QObject", "the printer was deleted\n in the cloud or has \nnever registered")
                           : QCoreApplication::translate("QObject", "MAC has been registered,\nor local and polar \ncloud key mismatches"));
        host()->setCloudConnectState(0);
        config()->setPolarSwitch("OFF");
        // A printer deleted in the cloud gives up its serial number and registers anew when it is
        // switched on again. After "FAILED" the number stays.
        if (status == "DELETED")
            config()->setPolarSerialNo("");
        beginClosing();
        if (const sio::SocketPtr socket = defaultSocket())
            socket->close();
    }
}

void PolarClient::customCommandList()
{
    qCritical() << kSource << "customCommandList" << "upload custom command list";
    // The "command" texts come back in "customCommand" events and are compared there letter by
    // letter, so the two lists have to be changed together.
    sio::MessagePtr list = sio::Message::array();
    sio::MessagePtr open = sio::Message::object();
    open->set("label", "open camera").set("command", "openCamera");
    sio::MessagePtr close = sio::Message::object();
    close->set("label", "close camera").set("command", "closeCamera");
    list->push(open);
    list->push(close);
    sio::MessagePtr m = sio::Message::object();
    m->set("serialNumber", serialNumber()).set("commandList", list);
    send("customCommandList", m);
}

void PolarClient::handleCmdCustomCommand(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    const std::string command = m->text("command");
    qCritical() << kSource << "handleCmdCustomCommand" << "serialNumber=" << q(m->text("serialNumber"))
                << "command=" << q(command);
    if (!forThisPrinter(m, "handleCmdCustomCommand"))
        return;
    // A request for the state the camera is already in does nothing.
    if (command == "openCamera" && !host()->cameraOpen())
        emit sig_actionOpenCamera();
    else if (command == "closeCamera" && host()->cameraOpen())
        emit sig_actionCloseCamera();
}

void PolarClient::unregisterPrinter()
{
    qCritical() << kSource << "unregisterPrinter";
    unregister();
}

void PolarClient::unregister()
{
    m_unregisterPending = true;
    sio::MessagePtr m = sio::Message::object();
    m->set("serialNumber", serialNumber());
    send("unregister", m);
}

void PolarClient::handleCmdUnregisterResponse(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    qCritical() << kSource << "handleCmdUnregisterResponse" << q(m->text("serialNumber")) << q(m->text("status"))
                << q(m->text("message"));
    polarCloudStop();
    config()->setPolarSerialNo("");
    config()->setPolarSwitch("OFF");
    emit sig_error_close_polarcloud();
    if (const sio::SocketPtr socket = defaultSocket())
        socket->close();
    m_unregisterPending = false;
}

void PolarClient::handleCmdDelete(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    qCritical() << kSource << "handleCmdDelete" << q(m->text("serialNumber"));
    if (!forThisPrinter(m, "handleCmdDelete"))
        return;
    // Joins the status thread while the event's connection lock is held. That can finish because
    // the status loop takes m_statusMutex and not m_connectionMutex. The stored number is cleared
    // after the threads are gone.
    polarCloudStop();
    config()->setPolarSerialNo("");
    config()->setPolarSwitch("OFF");
    emit sig_error_close_polarcloud();
    if (const sio::SocketPtr socket = defaultSocket())
        socket->close();
}

// ---- status

std::string PolarClient::serialNumber()
{
    // The status lock is recursive, so accessors and the send...Status methods can also be called
    // by code that already holds it, as downloadJob does with sendPrintingStatus.
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_serialNumber;
}

std::string PolarClient::jobId()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_jobId;
}

int PolarClient::cloudPrintState()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_cloudPrintState;
}

int PolarClient::filamentUsed()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_filamentUsed;
}

int PolarClient::estimatedTime()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_estimatedTime;
}

int PolarClient::urlExpires()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    return m_urlExpires;
}

void PolarClient::setUrlState(int kind)
{
    // The kind of form wanted has its own small lock, so uploadLoop can read it without waiting
    // for a report in progress.
    std::lock_guard<std::mutex> lock(m_getUrlStateMutex);
    m_getUrlState = kind;
}

int PolarClient::urlState()
{
    std::lock_guard<std::mutex> lock(m_getUrlStateMutex);
    return m_getUrlState;
}

void PolarClient::statusUpdate()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    reportLocked();
}

// The renewal of the snapshot form; true when a new form was asked for.
bool PolarClient::renewUploadUrlLocked()
{
    // e is a countdown that each report lowers by 10, and k the kind of form wanted now. The
    // caller holds m_statusMutex.
    const int e = m_urlExpires;
    const int k = urlState();
    if (!host()->cameraOpen()) {
        // A closed camera needs no form. The zero makes the first report after it opens again ask
        // for a new one.
        m_urlExpires = 0;
        return false;
    }
    // One request at a time. While the answer is outstanding the held form goes on ageing, but the
    // countdown stops once it is at 100 or less.
    if (m_getUrlPending) {
        if (e > 100)
            m_urlExpires = e - 10;
        return false;
    }
    // Asks early, while the held form is still good. A form that came with 3600 stands at 990
    // after 261 reports, and the next report asks for another. A change between idle and printing
    // asks at once.
    if (e < 1000 || k != m_urlState) {
        bool sent = false;
        if (k == POLAR_URL_IDLE)
            sent = getUrl("idle", "");
        else if (k == POLAR_URL_PRINTING)
            sent = getUrl("printing", m_jobId);
        // Noted just when the request left. After a failed send the kinds still differ, and the
        // next report tries again.
        if (sent)
            m_urlState = k;
        if (e >= 1000)
            m_urlExpires = e - 10;
        return true;
    }
    m_urlExpires = e - 10;
    return false;
}

void PolarClient::reportLocked()
{
    qDebug() << kSource << "statusUpdate" << Cloud_Print_State_String[m_cloudPrintState] << "expirse" << m_urlExpires;
    // The report goes out also when a new snapshot form was just asked for:
    // the state must never wait on the snapshot path.
    renewUploadUrlLocked();

    // A job handed to the printing page that no page took (the machine was busy
    // or the file was not accepted in time) ends here, so the next job is served.
    if (m_awaitingStart && nowMs() - m_handedAtMs > tessaro::scaledMs(kJobStartWaitMs)) {
        qCritical() << kSource << "statusUpdate" << "the job was not started";
        // Cleared before endJobLocked, which calls reportLocked again: with the flag still set,
        // the two would call each other without end. The inner call has sent the report, so this
        // one returns.
        m_awaitingStart = false;
        endJobLocked();
        return;
    }

    const bool page = host()->printPageOpen();
    const float p = page ? host()->printProgress() : 0.0f;
    char detail[64];
    // p is a fraction: 0.256 becomes "Percent Complete: 25.6%".
    snprintf(detail, sizeof detail, "Percent Complete: %.1f%%", static_cast<double>(p) * 100.0);
    // Stays 0 without a printing page or when the file is gone. "bytesRead" is worked out as this
    // size times p, so a file of 1,000,000 bytes at 0.25 is reported as 250,000 read.
    int64_t fileSize = 0;
    if (page) {
        QFileInfo info(host()->printFilePath().trimmed());
        fileSize = info.exists() ? info.size() : 0;
    }
    if (m_cloudPrintState == kStatePrinting) {
        if (host()->printFileIsGx()) {
            m_estimatedTime = host()->printTimeUsed();
            m_filamentUsed = host()->printFilamentUsed();
        } else {
            // Projects the whole time from the part done: 600 seconds at 0.25 give 2400. At p = 0
            // there is nothing to project from, and the test avoids the division by zero.
            m_estimatedTime = p > 0 ? static_cast<int>(host()->printBuildTime() / p) : 0;
        }
    }
    // Without the network, or after the service closed the connection, the
    // status bar does not claim a link (the report would be dropped anyway).
    if (!host()->networkConnected() || !m_socketOpen) {
        host()->setCloudConnectState(0);
        return;
    }
    host()->setCloudConnectState(2);
    sio::MessagePtr m = sio::Message::object();
    m->set("serialNumber", m_serialNumber)
        .set("status", integer(m_cloudPrintState))
        .set("progress", Cloud_Print_State_String[m_cloudPrintState])
        .set("progressDetail", detail)
        .set("estimatedTime", integer(m_estimatedTime))
        .set("filamentUsed", integer(m_filamentUsed))
        .set("startTime", "")
        .set("printSeconds", integer(host()->printBuildTime()))
        .set("bytesRead", integer(static_cast<int64_t>(fileSize * static_cast<double>(p))))
        .set("fileSize", integer(fileSize))
        .set("tool0", floating(host()->nozzleTemp()))
        .set("tool1", floating(0))
        .set("bed", floating(host()->bedTemp()))
        .set("targetTool0", floating(host()->nozzleTarget()))
        .set("targetTool1", floating(0))
        .set("targetBed", floating(host()->bedTarget()))
        .set("jobId", m_jobId)
        .set("file", "")
        .set("config", "")
        .set("securityCode", "");
    send("status", m);
}

void PolarClient::setStateAndReport(int state)
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_cloudPrintState = state;
    reportLocked();
}

void PolarClient::endJobLocked()
{
    // The caller holds m_statusMutex. State, job id and download are cleared before the report, so
    // the service sees an idle printer without a job.
    setUrlState(POLAR_URL_IDLE);
    m_cloudPrintState = kStateIdle;
    m_jobId.clear();
    m_filamentUsed = 0;
    // A download still running for the ended job stops and is not handed to the printing page.
    dropDownloadLocked();
    reportLocked();
}

void PolarClient::statusLoop(std::shared_ptr<StopFlag> flag)
{
    while (!flag->stopped()) {
        // The first report leaves at once after the hello; the interval comes after it. A stop
        // wakes the sleep and ends the loop.
        statusUpdate();
        if (!flag->sleepMs(kStatusIntervalMs))
            break;
    }
}

void PolarClient::cancelStatusUpdate()
{
    Worker w = takeWorker(m_statusThread);
    if (w.running()) {
        w.stop();
        qCritical() << kSource << "cancelStatusUpdate" << "...cancelStatusUpdate....";
    }
}

int PolarClient::sendPrintingStatus(QString)
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    // The job has been taken, so the time limit for its start no longer applies. The state is kept
    // even without a link, and later reports carry it.
    m_awaitingStart = false;
    m_cloudPrintState = kStatePrinting;
    if (host()->cloudConnectState() == 2)
        reportLocked();
    return 0;
}

int PolarClient::sendPauseStatus()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_cloudPrintState = kStatePaused;
    if (host()->cloudConnectState() == 2)
        reportLocked();
    return 0;
}

int PolarClient::sendResumeStatus()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_cloudPrintState = kStatePrinting;
    if (host()->cloudConnectState() == 2)
        reportLocked();
    return 0;
}

int PolarClient::sendCancelStatus()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_awaitingStart = false;
    setUrlState(POLAR_URL_IDLE);
    m_cloudPrintState = kStateIdle;
    if (host()->cloudConnectState() == 2)
        reportLocked();
    // Cleared after the report, so the idle report still names the job that was cancelled.
    m_jobId.clear();
    m_filamentUsed = 0;
    return 0;
}

int PolarClient::sendCompleteStatus()
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_awaitingStart = false;
    setUrlState(POLAR_URL_IDLE);
    // Two reports in a row: "Complete" tells of the finished job, "Idle" that the printer is free.
    // Both still carry the job id, which is cleared below.
    if (host()->cloudConnectState() == 2) {
        m_cloudPrintState = kStateComplete;
        reportLocked();
        m_cloudPrintState = kStateIdle;
        reportLocked();
    }
    m_cloudPrintState = kStateIdle;
    m_jobId.clear();
    m_filamentUsed = 0;
    return 0;
}

// ---- jobs

bool PolarClient::forThisPrinter(const sio::MessagePtr &m, const char *function)
{
    const std::string serial = m->text("serialNumber");
    qDebug() << kSource << function << "serialNumber=" << ("\"" + q(serial) + "\"");
    // The test for an empty serial number is needed: a printer not yet registered has an empty one
    // itself, and a message without the field would match it.
    if (serial.empty() || serial != serialNumber()) {
        qCritical() << kSource << function << "not for this printer, ignored";
        return false;
    }
    // A message meant for this printer shows that the link works, so the state is set without
    // waiting for the next report.
    host()->setCloudConnectState(2);
    return true;
}

void PolarClient::emitCloudDownloadProgressShow(QString title, QString text)
{
    emit sig_cloudDownloadProgressShow(title, text);
}

void PolarClient::handleCmdPrint(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    if (host()->machinePageOpen())
        return;
    if (!forThisPrinter(m, "handleCmdPrint"))
        return;
    if (host()->printPageOpen()) {
        // The running print keeps the printer; its state and job stay what the service sees.
        qCritical() << kSource << "handleCmdPrint" << "a print runs; the job is not taken";
        statusUpdate();
        return;
    }
    ThreadDownloadFileArg arg;
    bool replaced = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        m_cloudPrintState = kStatePreparing;
        reportLocked();
        if (m->has("jobId")) {
            m_jobId = m->text("jobId");
            qDebug() << kSource << "handleCmdPrint" << "jobId=" << q(m_jobId);
        } else {
            qDebug() << kSource << "handleCmdPrint" << "jobId field is none.";
        }
        if (m->has("jobName")) {
            m_jobName = m->text("jobName");
            qDebug() << kSource << "handleCmdPrint" << "jobName=" << q(m_jobName);
        } else {
            qDebug() << kSource << "handleCmdPrint" << "jobName field is none.";
        }
        // A message without "jobName" falls back on the name held from before, which is empty
        // after a completed hand-over.
        const std::string name = jobFileName(m_jobName);
        if (!m->has("gcodeFile") || !safeServiceUrl(m->text("gcodeFile")) || name.empty()) {
            // Nothing can be fetched: the service hears the job is over instead of "Preparing" for ever.
            qCritical() << kSource << "handleCmdPrint" << "no usable gcodeFile or job name; job ended";
            endJobLocked();
            return;
        }
        m_gcodeFile = m->text("gcodeFile");
        qDebug() << kSource << "handleCmdPrint" << "gcodeFile=" << q(m_gcodeFile);
        // A job still downloading is replaced: its transfer stops and its dialog goes.
        replaced = !m_jobPath.empty();
        dropDownloadLocked();
        arg.client = this;
        arg.url = m_gcodeFile;
        // A user's own file of that name stays; the job takes a free name beside it.
        m_jobPath = takeJobPath(tessaro::rootPath("/data/" + name));
        // m_jobPath keeps the full path, while the thread gets the one without the root prefix;
        // downloadJob puts the prefix on again.
        arg.path = tessaro::unrootPath(m_jobPath);
        // A new number for each download. If download 1 still runs when a print event brings
        // number 2, downloadWanted(1) turns false and download 1 stops. dropDownloadLocked sets 0,
        // which no running download has.
        arg.job = ++m_downloadSerial;
        m_currentDownload = arg.job;
    }
    {
        std::lock_guard<std::mutex> lock(m_progressMutex);
        // Reset before the dialog is asked for, so that it does not open with the percentage of
        // the job before.
        m_downloadProgress = 0;
    }
    if (replaced)
        qCritical() << kSource << "handleCmdPrint" << "the job downloading before is replaced";
    emitCloudDownloadProgressShow(q(m_jobName), QCoreApplication::translate("QObject", "Cloud tasks downloading..."));
    // The thread gets its own copy of arg. takeJobPath has already counted it, so the destructor
    // waits for it even if it has not begun to run.
    std::thread([this, arg] { downloadJob(arg); }).detach();
}

std::string PolarClient::takeJobPath(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_downloadMutex);
    // A replaced job's download may still be stopping: two never share one partial file.
    const std::string taken = freePath(path, m_downloadingPaths);
    m_downloadingPaths.insert(taken);
    // Raised here and lowered at the end of downloadJob. Whoever takes a path must start that job,
    // or the destructor waits for ever.
    ++m_downloadsRunning;
    return taken;
}

void PolarClient::dropDownloadLocked()
{
    // The caller holds m_statusMutex. An empty path means that no download is open, so repeated
    // calls do not close a dialog twice.
    if (m_jobPath.empty())
        return;
    m_jobPath.clear();
    m_currentDownload = 0;
    emit sig_cloudDownloadProgressClose();
}

int downloadProgress(void *download, double totalBytes, double doneBytes, double, double)
{
    // Points to the arg of the downloadJob that is waiting for the transfer, so it stays valid
    // throughout. A result other than 0 stops the transfer.
    const auto *arg = static_cast<const ThreadDownloadFileArg *>(download);
    if (!arg->client->downloadWanted(arg->job))
        return 1;  // the job was cancelled or replaced
    arg->client->setDownloadProgress(totalBytes, doneBytes);
    return 0;
}

void PolarClient::setDownloadProgress(double totalBytes, double doneBytes)
{
    // The size is not yet known at first; the old percentage stays, and a division by zero is
    // avoided. 250 of 1000 bytes give 25.
    if (totalBytes <= 1.0)
        return;
    std::lock_guard<std::mutex> lock(m_progressMutex);
    m_downloadProgress = static_cast<int>(static_cast<float>(doneBytes / totalBytes) * 100);
}

void PolarClient::downloadJob(ThreadDownloadFileArg arg)
{
    // The pause before the download is the download thread's: on the network
    // thread it would hold back every event queued there ("Preparing" first).
    tessaro::scaledSleepMs(kPrintWaitMs);
    const std::string local = tessaro::rootPath(arg.path);
    // A partial file left by another job of the same name is not ours to resume.
    ::unlink((local + ".part").c_str());
    // Stands for a failure, so a job cancelled during the pause goes the same way as a broken
    // transfer: its partial file is removed and nothing is shown.
    int result = -1;
    if (downloadWanted(arg.job)) {
        DownLoadFile download(30, 30);
        result = download.downloadSaveToFile(arg.url, local, downloadProgress, &arg);
    }
    // Only the download of the current job moves the state; one that a later
    // job replaced, or whose job was cancelled, ends quietly (its dialog went
    // when that happened).
    bool handed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        // Asked again under the lock, which is held until the state is set. A cancel or a new job
        // comes either before this and is seen, or after the state has changed.
        const bool current = downloadWanted(arg.job);
        if (result != 0) {
            // Only the partial download goes; a file of that name already in /data stays.
            ::unlink((local + ".part").c_str());
            if (current) {
                endJobLocked();  // closes the dialog
                emitCloudErrorDialogShow(QString(), QCoreApplication::translate("QObject", "Fail to download model"));
            }
        } else if (current) {
            emit sig_cloudDownloadProgressClose();
            sendPrintingStatus(QString());
            handed = true;
        }
    }
    // The hand-over reads the file and emits signals, so it happens after the lock is released.
    if (handed) {
        file_download_completed(q(local));
    } else if (result == 0) {
        // Its own file (a free name was taken for it) is not left behind.
        qCritical() << kSource << "downloadJob" << "the job was replaced or cancelled; not printed";
        ::unlink(local.c_str());
    }
    // These are the last steps of the thread: the path is free for other jobs, and the destructor
    // may go on once the mutex is released.
    std::lock_guard<std::mutex> lock(m_downloadMutex);
    m_downloadingPaths.erase(local);
    --m_downloadsRunning;
    m_downloadDone.notify_all();
}

void PolarClient::getCurrentDownloadProgress(int &percent)
{
    std::lock_guard<std::mutex> lock(m_progressMutex);
    percent = m_downloadProgress;
}

void PolarClient::file_download_completed(QString path)
{
    qCritical() << kSource << "file_download_completed" << "gcodeFile=" << ("\"" + path + "\"");
    QString name;
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        // The lock was free for a moment since downloadJob decided, so a cancel or a new job may
        // have cleared or changed the path; nothing is printed then.
        if (m_jobPath.empty() || path.toStdString() != m_jobPath)
            return;
        name = path;
        const QString fileName = QFileInfo(name).fileName();
        // A name without an extension gets ".g": "/data/part" becomes "/data/part.g", or
        // "/data/part-1.g" when that one exists.
        if (!fileName.contains('.') || fileName.endsWith('.')) {
            const QString target = q(freePath(name.toStdString() + ".g"));
            QFile::rename(name, target);
            ::sync();
            name = target;
        }
    }
    // Done before the page hears of the file, so that reports made from then on have this job's
    // filament figure.
    getPrintFileFilamentUsed(name);
    func_emit_cloudPrint(name);
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_jobName.clear();
    m_jobPath.clear();
    m_currentDownload = 0;
    // Starts the time limit. If the print's start, end or cancel does not clear the flag within
    // kJobStartWaitMs, reportLocked ends the job.
    m_awaitingStart = true;
    m_handedAtMs = nowMs();
}

void PolarClient::func_emit_cloudPrint(QString path)
{
    // Set before the signal. The next report sees that the kind changed and asks for a form of
    // type "printing" with the job's id.
    setUrlState(POLAR_URL_PRINTING);
    qCritical() << kSource << "func_emit_cloudPrint" << path;
    emit sig_cloudstartprint(path);
}

void PolarClient::getPrintFileFilamentUsed(QString &path)
{
    int value = 0;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        // The figure stands near the end of the file, so the last 512 bytes are enough; a shorter
        // file is read from its start.
        file.seek(size > 512 ? size - 512 : 0);
        const QList<QByteArray> lines = file.read(512).split('\n');
        QByteArray kept;
        bool found = false;
        // The last line with an "E" wins, since later ones overwrite kept. "G1 X10 E1234.56 F300"
        // leaves "1234.56 F300", cut at the blank to 1234.56 and stored as 1234.
        for (const QByteArray &line : lines) {
            const int e = line.indexOf('E');
            if (e >= 0) {
                kept = line.mid(e + 1);
                found = true;
            }
        }
        if (found) {
            const int blank = kept.indexOf(' ');
            const QByteArray number = (blank >= 0 ? kept.left(blank) : kept).trimmed();
            bool ok = false;
            const double v = number.toDouble(&ok);
            // Text that is no number gives 0, and the bound of 2e9 keeps the cast within an int. A
            // file that cannot be opened gives 0 as well.
            value = ok && std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        m_filamentUsed = value;
    }
    qDebug() << kSource << "getPrintFileFilamentUsed" << "filamentused:" << value;
}

void PolarClient::handleCmdCancel(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    if (host()->unloadPageOpen() || host()->confirmationOpen())
        return;
    if (!forThisPrinter(m, "handleCmdCancel"))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_cloudPrintState = kStateCanceling;
    reportLocked();
    setUrlState(POLAR_URL_IDLE);
    if (!host()->printPageOpen()) {
        // No print to stop, so nobody would report the end: it is reported here.
        m_awaitingStart = false;
        // A cancel during a download comes this way too: the job's download number is dropped, and
        // the transfer stops at its next progress call.
        endJobLocked();
        return;
    }
    // With a page open, the end of the print is left to the page. The state stays "Canceling"
    // until sendCancelStatus reports it idle.
    emit sig_cloudprintcancel();
}

void PolarClient::handleCmdPause(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    if (host()->unloadPageOpen())
        return;
    if (!forThisPrinter(m, "handleCmdPause"))
        return;
    if (!m->has("type")) {
        qDebug() << kSource << "handleCmdPause" << "type field is none.";
        return;
    }
    const std::string type = m->text("type");
    qDebug() << kSource << "handleCmdPause" << "type=" << q(type);
    if (!host()->printPageOpen()) {
        // Nothing prints: "Paused" would stay until a cancel.
        qCritical() << kSource << "handleCmdPause" << "no print runs; nothing paused";
        statusUpdate();
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    if (type == "pause" || type == "cold" || type == "filament")
        emit sig_cloudprintpause();
    m_cloudPrintState = kStatePaused;
    reportLocked();
}

void PolarClient::handleCmdResume(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    if (host()->unloadPageOpen())
        return;
    if (!forThisPrinter(m, "handleCmdResume"))
        return;
    if (!host()->printPageOpen()) {
        // No print to resume: a "Paused" left without one ends here.
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        // Just a state left at "Paused" is ended; a job that is downloading or waiting for its
        // page stays untouched.
        if (m_cloudPrintState == kStatePaused)
            endJobLocked();
    }
    // No state is set here: "Printing" comes back through sendResumeStatus.
    emit sig_cloudprintresume();
}

void PolarClient::handleCmdTemperature(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    if (host()->unloadPageOpen())
        return;
    if (!forThisPrinter(m, "handleCmdTemperature"))
        return;
    // Shared by both fields; each use stands behind a true result of intField, so the bed value
    // cannot pass for the nozzle's. Targets are held between 0 and the limit: -5 sets 0.
    int64_t v = 0;
    if (intField(m, "bed", v)) {
        qDebug() << kSource << "handleCmdTemperature" << "bed=" << v;
        host()->adjustPlatformTarget(static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(v, kMaxPlatformTarget))));
    }
    if (intField(m, "tool0", v)) {
        qDebug() << kSource << "handleCmdTemperature" << "tool0=" << v;
        host()->adjustNozzleTarget(static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(v, kMaxNozzleTarget))));
    }
}

// ---- snapshots

bool PolarClient::getUrl(const std::string &type, const std::string &jobId)
{
    qCritical() << kSource << "getUrl" << "type=" << ("\"" + q(type) + "\"");
    // Both flags are set before the request is sent, as the answer can arrive on another thread
    // straight away. The caller holds m_statusMutex.
    m_getUrlAnswered = false;
    m_getUrlPending = true;
    // In this order: a connection lost after the epoch was read voids the
    // watch; one lost before is seen here, and nothing is asked.
    const unsigned epoch = m_answerEpoch;
    if (!m_socketOpen) {
        m_getUrlPending = false;
        return false;
    }
    sio::MessagePtr m = sio::Message::object();
    m->set("serialNumber", m_serialNumber).set("method", "post").set("type", type).set("jobId", jobId);
    send("getUrl", m);
    // The old watch has to be joined before the slot is filled, because assigning to a std::thread
    // that still runs ends the program. takeWorker locks m_workerMutex itself, so the lock below
    // is taken after it.
    takeWorker(m_getUrlWatchThread).stop();
    std::lock_guard<std::mutex> lock(m_workerMutex);
    auto flag = std::make_shared<StopFlag>();
    m_getUrlWatchThread.flag = flag;
    m_getUrlWatchThread.thread = std::thread([this, flag, epoch] {
        if (!flag->watchMs(kGetUrlWatchMs))
            return;
        // After a restart or a lost connection no answer could come: nothing timed out.
        if (!m_getUrlAnswered && m_answerEpoch == epoch)
            ioSocketSendTimeOut();
        qDebug() << kSource << "receiveGetUrlResponse" << "..............end.........";
    });
    return true;
}

void PolarClient::handleCmdGetUrlResponse(const std::string &, const sio::MessagePtr &m, bool, sio::MessageList &)
{
    // Any answer, also a refusal, ends the watch's concern and lets a later report ask again.
    m_getUrlAnswered = true;
    m_getUrlPending = false;
    const std::string status = m->text("status");
    qCritical() << kSource << "handleCmdGetUrlResponse" << "status=" << q(status);
    host()->setCloudConnectState(2);
    if (status != "SUCCESS") {
        qDebug() << kSource << "handleCmdGetUrlResponse"
                 << (m->has("message") ? "message=" + q(m->text("message")) : QString("message field is none."));
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        // Another printer's serial number is not taken over.
        const std::string serial = m->text("serialNumber");
        if (!serial.empty() && serial != m_serialNumber)
            qCritical() << kSource << "handleCmdGetUrlResponse" << "serialNumber differs, kept ours";
        if (!m->has("type"))
            qDebug() << kSource << "handleCmdGetUrlResponse" << "type field is none.";
        int64_t expires = 0;
        if (intField(m, "expires", expires))
            m_urlExpires = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(expires, 1 << 30)));
        else
            qDebug() << kSource << "handleCmdGetUrlResponse" << "expires field is none.";
        for (const char *key : {"maxSize", "ctype", "method"})
            if (!m->has(key))
                qDebug() << kSource << "handleCmdGetUrlResponse" << (QString(key) + " field is none.");
        if (!m->has("url"))
            qDebug() << kSource << "handleCmdGetUrlResponse" << "url field is none.";
        else if (!safeServiceUrl(m->text("url")))
            qCritical() << kSource << "handleCmdGetUrlResponse" << "url refused, https only";
        else
            m_uploadUrl = m->text("url");
        sio::MessagePtr fields = m->get("fields");
        if (!fields || !fields->isObject()) {
            qDebug() << kSource << "handleCmdGetUrlResponse" << "fields field is none.";
        } else {
            // A field missing from the answer keeps the value of the form before.
            for (int i = 0; i < 8; ++i) {
                if (fields->has(kFormFieldNames[i]))
                    m_uploadFields[i] = fields->text(kFormFieldNames[i]);
                else
                    qDebug() << kSource << "handleCmdGetUrlResponse" << (QString(kFormFieldNames[i]) + " field is none.");
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_workerMutex);
    // The first accepted form starts the thread. Later ones just renew the fields, which the loop
    // reads afresh for each picture.
    if (!m_uploadThread.running()) {
        auto flag = std::make_shared<StopFlag>();
        m_uploadThread.flag = flag;
        m_uploadThread.thread = std::thread([this, flag] { uploadLoop(flag); });
    }
}

void PolarClient::uploadLoop(std::shared_ptr<StopFlag> flag)
{
    int countdown = 0;
    while (!flag->stopped()) {
        if (countdown > 0) {
            --countdown;
            if (!flag->sleepMs(kUploadStepMs))
                return;
            continue;
        }
        // Read before the upload, so the pause matches the kind of picture just sent.
        const int kind = urlState();
        uploadImageToPolarCloud();
        // Two steps follow each picture, and an idle printer waits four more: one picture in six
        // steps when idle, one in two steps while printing, plus the time of the upload. A print
        // that starts during the idle countdown is noticed when it has run out.
        countdown = kind == POLAR_URL_IDLE ? 4 : 0;
        if (!flag->sleepMs(kUploadStepMs) || !flag->sleepMs(kUploadStepMs))
            return;
    }
}

void PolarClient::uploadImageToPolarCloud()
{
    if (!host()->networkConnected())
        return;
    // The form is copied under the lock and posted without it, so a slow upload does not hold up
    // the status reports.
    std::string url, f[8];
    {
        std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
        url = m_uploadUrl;
        for (int i = 0; i < 8; ++i)
            f[i] = m_uploadFields[i];
    }
    // A fresh picture first: the upload sends the snapshot file as it is on disk.
    host()->takeSnapshot();
    if (!url.empty()) {
        DownLoadFile post(DownLoadFile::kFormTimeoutSeconds, DownLoadFile::kFormConnectSeconds);
        // key, acl, bucket ... as held; the form wants key, bucket, acl first.
        post.postFormData(f[0], f[2], f[1], f[3], f[4], f[5], f[6], f[7], url);
    }
}

void PolarClient::cancelUploadImagePthread()
{
    Worker w = takeWorker(m_uploadThread);
    if (w.running()) {
        w.stop();
        qCritical() << kSource << "cancelUploadImagePthread" << "...cancel upload image....";
    }
}

// ---- camera notices

void PolarClient::receiveSigOpenCamera()
{
    qCritical() << kSource << "receiveSigOpenCamera";
    // The camera's address goes out with the hello, so a change is told by connecting again.
    // Opening after a hello with camOff 1 reconnects; a second notice finds the camera announced
    // and does nothing.
    if (host()->cloudConnectState() == 2 && !m_cameraAnnounced)
        polarReconnect();
}

void PolarClient::receiveSigCloseCamera()
{
    qCritical() << kSource << "receiveSigCloseCamera";
    // The reverse case: the last hello announced an open camera, and the new one withdraws it with
    // camOff 1 and an empty address.
    if (host()->cloudConnectState() == 2 && m_cameraAnnounced)
        polarReconnect();
}
