/*
 * Runs a socket.io client over a WebSocket in a thread of its own. Client and Socket are the
 * callers' side: their calls are posted through Core to Engine, which holds the transport, the
 * timers and the connection state and works in the order posted. Answers travel back from onFrame
 * through onPacket to a Socket's handlers or to the listeners, which run on the network thread. A
 * namespace the caller wants stays wanted when the connection is lost, so the next handshake joins
 * it again.
 */
#include "cloudprinter/sio/sio_client.h"

#include "platform/timescale.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>
#include <QtWebSockets/QWebSocket>

#include <cmath>
#include <random>
#include <vector>

namespace sio {

namespace {
constexpr const char *kSource = "cloudprinter/sio";
constexpr int kCloseGraceMs = 3000;  // a closing WebSocket gets this long to say goodbye
}  // namespace

// What the public objects share with the network thread; the lock guards the
// listeners, the socket table and the engine pointer.
struct Core {
    // Not recursive: no listener may be called, and no other locking member of Core entered, while
    // it is held.
    std::mutex mutex;
    Engine *engine = nullptr;
    ClientOptions options;
    std::function<void()> openListener, failListener;
    std::function<void(CloseReason)> closeListener;
    std::function<void(unsigned, unsigned)> reconnectListener;
    std::function<void(const std::string &)> socketOpenListener, socketCloseListener;
    std::map<std::string, SocketPtr> sockets;  // by normalized namespace
    std::atomic<bool> opened{false};

    void post(std::function<void(Engine &)> work);
    // A snapshot, so that the engine can loop over it unlocked while listeners or other threads
    // add sockets to the table.
    std::vector<SocketPtr> socketList()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<SocketPtr> out;
        for (auto &kv : sockets)
            out.push_back(kv.second);
        return out;
    }
    SocketPtr find(const std::string &nsp)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = sockets.find(normalizeNamespace(nsp));
        return it == sockets.end() ? SocketPtr() : it->second;
    }
    // Takes the listener by reference so that the read itself happens under the lock. The caller
    // invokes the copy after the lock is gone, which lets a listener call Client's setters or
    // socket() without a deadlock.
    template <typename F>
    F copy(const F &listener)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return listener;
    }
};

// Lives on the network thread; every member is touched there only.
class Engine : public QObject {
public:
    Engine(std::shared_ptr<Core> core) : m_core(std::move(core))
    {
        // The timers are plain members, and moveToThread takes only children along; without a
        // parent they would stay behind in the creating thread.
        for (QTimer *t : {&m_pingTimer, &m_pongTimer, &m_livenessTimer, &m_reconnectTimer, &m_openTimer})
            t->setParent(this);
        m_pongTimer.setSingleShot(true);
        m_livenessTimer.setSingleShot(true);
        m_reconnectTimer.setSingleShot(true);
        m_openTimer.setSingleShot(true);
        QObject::connect(&m_pingTimer, &QTimer::timeout, this, [this] {
            send(encodeEngine(EnginePacket::Ping));
            // A running wait is left alone, or later pings would keep pushing the deadline out.
            // With an interval of 1000 and a timeout of 5000, the pings at 2 s and 3 s leave the
            // limit set by the first one at 6 s.
            if (!m_pongTimer.isActive())
                m_pongTimer.start(m_open.pingTimeout);
        });
        QObject::connect(&m_pongTimer, &QTimer::timeout, this, [this] { drop("no pong"); });
        QObject::connect(&m_livenessTimer, &QTimer::timeout, this, [this] { drop("no ping"); });
        QObject::connect(&m_openTimer, &QTimer::timeout, this, [this] { drop("open timed out"); });
        QObject::connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
            if (auto l = m_core->copy(m_core->reconnectListener))
                l(m_attempts, m_lastDelay);
            openTransport();
        });
    }

    // Replaces a connection that is open, being opened or waiting for a retry. The close listener
    // hears nothing of the old one, but the socket close listener is told of each namespace that
    // was open.
    void connectTo(const std::string &url)
    {
        if (m_state != State::Closed)
            shutdown(false);
        {
            std::lock_guard<std::mutex> lock(m_core->mutex);
            m_options = m_core->options;
        }
        m_url = url;
        m_attempts = 0;
        openTransport();
    }

    // A user's close: namespaces left, the transport closed, listeners told.
    void closeByUser()
    {
        if (m_state == State::Closed)
            return;
        // The sockets stay in the table and stay wanted, so a later connect joins them again.
        shutdown(true);
    }

    // Quiet end for the destructor: no listener hears of it.
    void finish()
    {
        // Set before the shutdown, because socketClosed would otherwise still tell its listener.
        m_quiet = true;
        if (m_state != State::Closed)
            shutdown(false);
        if (m_ws) {
            m_ws->abort();
            delete m_ws;
            m_ws = nullptr;
        }
    }

    // Records the wish first: with no open connection that is all it does, and onOpen calls it
    // again after the handshake. An open socket is left as it is.
    void join(const SocketPtr &socket)
    {
        socket->m_wanted = true;
        if (m_state == State::Open && !socket->m_open) {
            // A socket.io 2 server opens the default namespace by itself at the
            // handshake; it is asked only to join it again.
            const bool v3Default =
                m_options.protocol == Protocol::EngineIo3 && normalizeNamespace(socket->nsp()) == "/";
            if (v3Default && !m_defaultSeen)
                return;
            // Other namespaces become open later, when the server's Connect packet reaches
            // onPacket.
            sendMessage(encodeConnect(socket->nsp()));
            // ... and takes it back without confirming: it counts its handshake's one as the answer.
            if (v3Default) {
                socket->m_open = true;
                if (auto l = m_core->copy(m_core->socketOpenListener))
                    l(socket->nsp());
            }
        }
    }

    void leave(const SocketPtr &socket)
    {
        // Cleared even when the socket is not open yet: if the server's Connect for an earlier
        // join arrives after this, onPacket answers it with a disconnect instead of opening the
        // socket.
        socket->m_wanted = false;
        if (!socket->m_open)
            return;
        if (m_state == State::Open)
            sendMessage(encodeDisconnect(socket->nsp()));
        socketClosed(socket);
    }

    // Nothing is queued for later: an event sent before its namespace is open, or during a
    // reconnect, is lost, and the sender is not told.
    void emitFrame(const SocketPtr &socket, const std::string &packet)
    {
        if (m_state != State::Open || !socket->m_open) {
            qDebug() << kSource << "emit" << "dropped, namespace not open";
            return;
        }
        sendMessage(packet);
    }

private:
    // connectTo leads to Connecting and a valid handshake to Open. A drop from either leads to
    // Reconnecting, whose timer returns to Connecting, or to Closed once the attempts are used up.
    enum class State { Closed, Connecting, Open, Reconnecting };

    QUrl endpoint() const
    {
        QUrl url(QString::fromStdString(m_url));
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
            url.setScheme(QStringLiteral("wss"));
        else
            url.setScheme(QStringLiteral("ws"));
        // Path and query of the given address are both replaced, the path by the one in the
        // options; host and port are kept.
        url.setPath(QString::fromStdString(m_options.path));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("EIO"), m_options.protocol == Protocol::EngineIo3 ? QStringLiteral("3")
                                                                                          : QStringLiteral("4"));
        query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
        url.setQuery(query);
        return url;
    }

    // Used for the first attempt and for every retry. The old transport has to go before the open
    // timer is started, since discardTransport stops that timer too.
    void openTransport()
    {
        m_state = State::Connecting;
        m_defaultSeen = false;
        discardTransport(false);
        m_ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);  // and Qt checks the host name against it
        // The bundle takes the place of the default certificates rather than adding to them.
        if (!m_options.caBundle.empty())
            tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(m_options.caBundle)));
        m_ws->setSslConfiguration(tls);
        QWebSocket *ws = m_ws;
        QObject::connect(ws, &QWebSocket::textMessageReceived, this, [this, ws](const QString &text) {
            // A signal from a transport that has since been replaced must not touch the current
            // one.
            if (ws == m_ws)
                onFrame(text.toStdString());
        });
        QObject::connect(ws, &QWebSocket::disconnected, this, [this, ws] {
            if (ws == m_ws)
                drop("transport closed");
        });
        QObject::connect(ws, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                         [this, ws](QAbstractSocket::SocketError) {
                             if (ws == m_ws)
                                 drop("transport error");
                         });
        // Only logs. As the errors are not ignored, Qt ends the handshake and the connection goes
        // through drop.
        QObject::connect(ws, QOverload<const QList<QSslError> &>::of(&QWebSocket::sslErrors), this,
                         [](const QList<QSslError> &errors) {
                             for (const QSslError &e : errors)
                                 qWarning() << kSource << "sslErrors" << e.errorString();
                         });
        // A wait for the server's answer judges it by its silence.
        m_openTimer.start(static_cast<int>(tessaro::silenceScaledMs(m_options.openTimeoutMs)));
        m_ws->open(endpoint());
    }

    // Stops the timers and lets go of the transport; a close frame is sent when asked.
    void discardTransport(bool polite)
    {
        m_pingTimer.stop();
        m_pongTimer.stop();
        m_livenessTimer.stop();
        m_openTimer.stop();
        if (!m_ws)
            return;
        QWebSocket *ws = m_ws;
        m_ws = nullptr;
        // Done before the abort or close below, whose own disconnected signal would otherwise come
        // back into drop.
        QObject::disconnect(ws, nullptr, this, nullptr);
        if (polite && ws->state() == QAbstractSocket::ConnectedState) {
            // Whichever comes first deletes it: the end of the closing handshake or the grace
            // time. The timer has the WebSocket as its context, so it does nothing if that is
            // already gone.
            QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
            QTimer::singleShot(kCloseGraceMs, ws, &QObject::deleteLater);
            ws->close();
        } else {
            ws->abort();
            ws->deleteLater();
        }
    }

    // The deliberate end, with no retry. The disconnect packets go out while the transport is
    // still there, and only a connection that was open gets a close frame; one still connecting is
    // aborted.
    void shutdown(bool notify)
    {
        m_reconnectTimer.stop();
        const bool wasOpen = m_state == State::Open;
        if (wasOpen) {
            for (const SocketPtr &s : m_core->socketList())
                if (s->m_open)
                    sendMessage(encodeDisconnect(s->nsp()));
        }
        discardTransport(wasOpen);
        m_state = State::Closed;
        m_core->opened = false;
        closeSockets();
        if (notify) {
            if (auto l = m_core->copy(m_core->closeListener))
                l(CloseReason::Normal);
        }
    }

    bool anyWanted()
    {
        for (const SocketPtr &s : m_core->socketList())
            if (s->m_wanted)
                return true;
        return false;
    }

    void closeSockets()
    {
        for (const SocketPtr &s : m_core->socketList())
            if (s->m_open)
                socketClosed(s);
    }

    void socketClosed(const SocketPtr &s)
    {
        // Cleared before the listener runs, so one opening is reported closed once.
        s->m_open = false;
        if (m_quiet)
            return;
        if (auto l = m_core->copy(m_core->socketCloseListener))
            l(s->nsp());
    }

    // The connection went away without the user asking: sockets closed, then
    // a new attempt after the back-off.
    void drop(const char *why)
    {
        // One loss can be noticed in several ways, such as a transport error and then a timeout;
        // the first to arrive handles it and the others end here.
        if (m_state == State::Closed || m_state == State::Reconnecting)
            return;
        qWarning() << kSource << "drop" << why << (m_ws ? m_ws->errorString() : QString());
        const bool wasOpen = m_state == State::Open;
        discardTransport(false);
        m_core->opened = false;
        closeSockets();
        // The fail listener hears of attempts that never reached a handshake, not of an open
        // connection that was lost.
        if (!wasOpen) {
            if (auto l = m_core->copy(m_core->failListener))
                l();
        }
        // With reconnectAttempts at 2, the first try and two retries may fail; the third failure
        // finds m_attempts at 2 and gives up. A good handshake sets the count back to 0.
        if (m_attempts >= m_options.reconnectAttempts) {
            m_state = State::Closed;
            if (auto l = m_core->copy(m_core->closeListener))
                l(CloseReason::Drop);
            return;
        }
        m_state = State::Reconnecting;
        // Computed before the count goes up, so the first retry waits the base delay (2^0), while
        // the reconnect listener is given attempt number 1.
        m_lastDelay = backoff(m_attempts);
        ++m_attempts;
        m_reconnectTimer.start(static_cast<int>(tessaro::scaledMs(m_lastDelay)));
    }

    // min * 2^n, spread by the randomization factor, capped at the maximum.
    unsigned backoff(unsigned attempt)
    {
        // With a delay of 1000 and attempt 3 this is 8000; a randomization of 0.5 then moves it by
        // up to 4000 either way. The exponent stops at 20 so that the power stays bounded however
        // many attempts are allowed.
        double ms = m_options.reconnectDelayMs * std::pow(2.0, std::min(attempt, 20u));
        if (m_options.randomization > 0) {
            std::uniform_real_distribution<double> d(0.0, 1.0);
            const double deviation = d(m_random) * m_options.randomization * ms;
            ms = d(m_random) < 0.5 ? ms - deviation : ms + deviation;
        }
        // Capped after the spread, so the random part cannot push the wait past the maximum.
        ms = std::min<double>(ms, m_options.reconnectDelayMaxMs);
        return static_cast<unsigned>(std::max(0.0, ms));
    }

    void send(const std::string &frame)
    {
        if (!m_ws)
            return;
        m_ws->sendTextMessage(QString::fromStdString(frame));
    }
    void sendMessage(const std::string &packet) { send(encodeEngine(EnginePacket::Message, packet)); }

    void onFrame(const std::string &frame)
    {
        EnginePacket p;
        if (!decodeEngine(frame, p)) {
            qDebug() << kSource << "onFrame" << "unknown frame dropped";
            return;
        }
        switch (p.type) {
        case EnginePacket::Open: onOpen(p.data); break;
        case EnginePacket::Close: drop("server closed"); break;
        case EnginePacket::Ping:
            // Engine.IO 4: the server pings, the client answers and watches for the next one.
            send(encodeEngine(EnginePacket::Pong, p.data));
            // Each ping restarts the whole wait: with an interval of 25000 and a timeout of 20000,
            // silence of 45 seconds drops the connection.
            if (m_options.protocol == Protocol::EngineIo4)
                m_livenessTimer.start(m_open.pingInterval + m_open.pingTimeout);
            break;
        case EnginePacket::Pong: m_pongTimer.stop(); break;
        case EnginePacket::Message:
            if (m_state == State::Open)
                onPacket(p.data);
            break;
        default: break;
        }
    }

    void onOpen(const std::string &data)
    {
        // A second handshake on an open connection is ignored, so it cannot change the timings or
        // join the namespaces again.
        if (m_state != State::Connecting)
            return;
        OpenInfo info;
        if (!decodeOpen(data, info)) {
            drop("bad handshake");
            return;
        }
        m_open = info;
        m_openTimer.stop();
        m_state = State::Open;
        m_attempts = 0;
        // Set before the open listener runs, so that opened() already answers true inside it. No
        // namespace is open at that moment; the joins follow below.
        m_core->opened = true;
        if (m_options.protocol == Protocol::EngineIo3)
            m_pingTimer.start(m_open.pingInterval);
        else
            m_livenessTimer.start(m_open.pingInterval + m_open.pingTimeout);
        if (auto l = m_core->copy(m_core->openListener))
            l();
        for (const SocketPtr &s : m_core->socketList())
            if (s->m_wanted)
                join(s);
    }

    void onPacket(const std::string &text)
    {
        Packet p;
        if (!decodePacket(text, p)) {
            qDebug() << kSource << "onPacket" << "malformed packet dropped";
            return;
        }
        SocketPtr s = m_core->find(p.nsp);
        // Noted even when the caller has no socket for the default namespace, because a socket()
        // call made later must know that the server's own opening has already passed.
        if (p.type == Packet::Connect && normalizeNamespace(p.nsp) == "/")
            m_defaultSeen = true;
        if (!s)
            return;
        switch (p.type) {
        case Packet::Connect:
            // The caller left before the server confirmed, so the namespace is given back at once
            // and no listener hears of it.
            if (!s->m_wanted) {
                sendMessage(encodeDisconnect(s->nsp()));
            } else if (!s->m_open) {
                s->m_open = true;
                if (auto l = m_core->copy(m_core->socketOpenListener))
                    l(s->nsp());
            }
            break;
        case Packet::Disconnect:
            // The server sent this socket away: like socket.io's own clients,
            // it stays away, and without a socket left the connection ends.
            s->m_wanted = false;
            if (s->m_open)
                socketClosed(s);
            // Ends as a Normal close, so no reconnect follows.
            if (!anyWanted())
                shutdown(true);
            break;
        case Packet::Event: {
            if (!s->m_open)
                return;
            // One argument is handed over as it is and several are wrapped in an array; with none
            // the handler gets a default MessagePtr.
            MessagePtr message;
            if (p.args.size() == 1) {
                message = p.args.front();
            } else if (p.args.size() > 1) {
                message = Message::array();
                message->getVector() = p.args;
            }
            MessageList ack;
            const bool needAck = p.id >= 0;
            s->dispatch(p.eventName, message, needAck, ack);
            // An acknowledgement goes out only when the server gave the event an id and the
            // handler filled the list; an event without a handler is never acknowledged.
            if (needAck && !ack.empty())
                sendMessage(encodeAck(s->nsp(), p.id, ack));
            break;
        }
        // The socket stays wanted, so the namespace is asked for again after the next handshake.
        case Packet::ConnectError: s->error(p.data); break;
        default: break;
        }
    }

    std::shared_ptr<Core> m_core;
    ClientOptions m_options;
    State m_state = State::Closed;
    std::string m_url;
    // Null whenever no transport is in use. A WebSocket still saying goodbye is no longer held
    // here, but remains a child of the engine.
    QWebSocket *m_ws = nullptr;
    OpenInfo m_open;
    // Belongs to the current transport; openTransport clears it.
    bool m_defaultSeen = false;
    bool m_quiet = false;  // the destructor's end
    unsigned m_attempts = 0;
    // The delay before time scaling, which is also what the reconnect listener is given.
    unsigned m_lastDelay = 0;
    std::mt19937 m_random{std::random_device{}()};
    QTimer m_pingTimer, m_pongTimer, m_livenessTimer, m_reconnectTimer, m_openTimer;
};

// Always queued, even from the network thread, so a call made inside a listener or handler runs
// after the engine's current step and not in the middle of it. The lock is held through the
// posting so that the destructor cannot clear the engine pointer in between.
void Core::post(std::function<void(Engine &)> work)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!engine)
        return;
    Engine *e = engine;
    QMetaObject::invokeMethod(e, [e, work] { work(*e); }, Qt::QueuedConnection);
}


// ---- Socket

void Socket::on(const std::string &name, EventHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // One handler for each name: a later call replaces the earlier handler.
    m_handlers[name] = std::move(handler);
}

void Socket::offAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.clear();
}

void Socket::onError(ErrorHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorHandler = std::move(handler);
}

void Socket::offError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorHandler = nullptr;
}

// The handler runs on a copy outside the lock, so it may itself call on() or offAll(). One that is
// removed at the same moment may therefore still run once more.
bool Socket::dispatch(const std::string &name, const MessagePtr &message, bool needAck, MessageList &ack)
{
    EventHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_handlers.find(name);
        if (it == m_handlers.end())
            return false;
        handler = it->second;
    }
    handler(name, message, needAck, ack);
    return true;
}

void Socket::error(const MessagePtr &message)
{
    ErrorHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_errorHandler;
    }
    if (handler)
        handler(message);
}

void Socket::emitEvent(const std::string &name, const MessagePtr &arg)
{
    emitEvent(name, MessageList{arg});
}

void Socket::emitEvent(const std::string &name, const MessageList &args)
{
    // Encoded on the calling thread, so the engine receives finished text and never touches the
    // caller's messages.
    const std::string packet = encodeEvent(m_nsp, name, args);
    // Gives the posted work a shared hold on this socket, and stops here if the table no longer
    // has it, as after the Client's end.
    SocketPtr self = m_core->find(m_nsp);
    if (!self || self.get() != this)
        return;
    m_core->post([self, packet](Engine &e) { e.emitFrame(self, packet); });
}

// The socket stays in the table, so Client::socket() for the same namespace returns this object
// and joins it again.
void Socket::close()
{
    SocketPtr self = m_core->find(m_nsp);
    if (!self || self.get() != this)
        return;
    m_core->post([self](Engine &e) { e.leave(self); });
}

// ---- Client

Client::Client(const ClientOptions &options) : m_core(std::make_shared<Core>())
{
    m_core->options = options;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("sio"));
    // Created without a parent, since Qt does not move an object that has one to another thread.
    // Work posted before the event loop runs waits in its queue.
    m_engine = new Engine(m_core);
    m_engine->moveToThread(m_thread);
    m_core->engine = m_engine;
    m_thread->start();
}

Client::~Client()
{
    // The engine is shut down in its own thread, where its timers and WebSocket live, and this
    // call waits for it. The mutex must not be held meanwhile, because the shutdown takes it to
    // read the socket table.
    Engine *e = m_engine;
    if (QThread::currentThread() != m_thread)
        QMetaObject::invokeMethod(e, [e] { e->finish(); }, Qt::BlockingQueuedConnection);
    {
        // From here on post drops its work, and a Socket the caller still holds no longer finds
        // itself in the table, so its emitEvent and close do nothing.
        std::lock_guard<std::mutex> lock(m_core->mutex);
        m_core->engine = nullptr;
        m_core->sockets.clear();
    }
    m_thread->quit();
    // The engine may be deleted from this thread only after its own has ended and no timer or
    // socket signal can run in it.
    m_thread->wait();
    delete m_engine;
    delete m_thread;
}

// Takes effect at the next connect(); a running connection and its retries keep the options they
// started with.
void Client::setOptions(const ClientOptions &options)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->options = options;
}

ClientOptions Client::options() const
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    return m_core->options;
}

// As with the other listeners, setting a new one replaces the old, and an empty function turns it
// off.
void Client::setOpenListener(std::function<void()> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->openListener = std::move(l);
}

void Client::setFailListener(std::function<void()> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->failListener = std::move(l);
}

// Told of Normal after a user's close or when the server has sent the last wanted namespace away,
// and of Drop when the retries are used up.
void Client::setCloseListener(std::function<void(CloseReason)> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->closeListener = std::move(l);
}

// Called when a retry begins, after its wait, with the attempt number and the delay in
// milliseconds.
void Client::setReconnectListener(std::function<void(unsigned, unsigned)> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->reconnectListener = std::move(l);
}

void Client::setSocketOpenListener(std::function<void(const std::string &)> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->socketOpenListener = std::move(l);
}

void Client::setSocketCloseListener(std::function<void(const std::string &)> l)
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->socketCloseListener = std::move(l);
}

// A listener the engine has already copied may still finish after this returns.
void Client::clearListeners()
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    m_core->openListener = nullptr;
    m_core->failListener = nullptr;
    m_core->closeListener = nullptr;
    m_core->reconnectListener = nullptr;
    m_core->socketOpenListener = nullptr;
    m_core->socketCloseListener = nullptr;
}

// Returns at once; the outcome arrives through the open or fail listener.
void Client::connect(const std::string &url)
{
    m_core->post([url](Engine &e) { e.connectTo(url); });
}

// May be called before connect(). Names that normalize alike share one socket, and asking again
// for a closed one joins it anew.
SocketPtr Client::socket(const std::string &nsp)
{
    SocketPtr s;
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        SocketPtr &slot = m_core->sockets[normalizeNamespace(nsp)];
        if (!slot)
            slot.reset(new Socket(m_core, nsp));
        s = slot;
    }
    // Outside the block above, because post takes the same mutex.
    m_core->post([s](Engine &e) { e.join(s); });
    return s;
}

void Client::close()
{
    m_core->post([](Engine &e) { e.closeByUser(); });
}

// Tells of the connection's handshake, not of any namespace, and is false while a retry is
// pending. The flag is atomic, so no lock is needed.
bool Client::opened() const
{
    return m_core->opened;
}

}  // namespace sio
