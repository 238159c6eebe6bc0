#pragma once
// A small socket.io client over Qt WebSockets: the Engine.IO handshake and
// heartbeat (protocol 3 or 4), namespace sockets with event handlers, events
// with JSON arguments, close, and reconnection with the socket.io clients'
// default back-off. The connection runs on a network thread of its own, on
// which every listener and handler is called; emits may come from any thread.
#include "cloudprinter/sio/sio_message.h"
#include "cloudprinter/sio/sio_packet.h"

#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class QThread;

namespace sio {

struct ClientOptions {
    Protocol protocol = Protocol::EngineIo4;
    std::string caBundle;              // trusted authorities (PEM); empty: the system store
    std::string path = "/socket.io/";  // the server's Engine.IO path
    // The socket.io clients' reconnection defaults: endless attempts, 1 s
    // doubling up to 5 s, each spread by half either way.
    unsigned reconnectAttempts = UINT_MAX;
    int reconnectDelayMs = 1000;
    int reconnectDelayMaxMs = 5000;
    double randomization = 0.5;
    int openTimeoutMs = 20000;  // from the TCP connect to the Engine.IO "open" (silence scale)
};

enum class CloseReason { Normal, Drop };

class Engine;
struct Core;

class Socket {
public:
    // The message is the event's only argument, an array of them when there
    // are several, a null pointer when there is none.
    using EventHandler =
        std::function<void(const std::string &name, const MessagePtr &message, bool needAck, MessageList &ack)>;
    using ErrorHandler = std::function<void(const MessagePtr &)>;

    void on(const std::string &name, EventHandler handler);
    void offAll();
    void onError(ErrorHandler handler);
    void offError();
    // Sent when the namespace is open; dropped otherwise (nothing is queued
    // for a later connection, whose peer would take it for fresh news).
    void emitEvent(const std::string &name, const MessagePtr &arg);
    void emitEvent(const std::string &name, const MessageList &args);
    // Leaves the namespace; the socket-closed listener follows if it was open.
    void close();

    const std::string &nsp() const { return m_nsp; }
    bool isOpen() const { return m_open; }

private:
    friend class Engine;
    friend class Client;
    Socket(std::shared_ptr<Core> core, std::string nsp) : m_core(std::move(core)), m_nsp(std::move(nsp)) {}
    bool dispatch(const std::string &name, const MessagePtr &message, bool needAck, MessageList &ack);
    void error(const MessagePtr &message);

    std::shared_ptr<Core> m_core;
    const std::string m_nsp;
    std::mutex m_mutex;
    std::map<std::string, EventHandler> m_handlers;
    ErrorHandler m_errorHandler;
    std::atomic<bool> m_open{false};
    bool m_wanted = true;  // network thread only
};

using SocketPtr = std::shared_ptr<Socket>;

class Client {
public:
    explicit Client(const ClientOptions &options = ClientOptions());
    // Closes without calling listeners and ends the network thread. Not to be
    // called from a listener or handler.
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    void setOptions(const ClientOptions &options);  // taken at the next connect
    ClientOptions options() const;

    void setOpenListener(std::function<void()> listener);
    void setFailListener(std::function<void()> listener);
    void setCloseListener(std::function<void(CloseReason)> listener);
    void setReconnectListener(std::function<void(unsigned attempt, unsigned delayMs)> listener);
    void setSocketOpenListener(std::function<void(const std::string &nsp)> listener);
    void setSocketCloseListener(std::function<void(const std::string &nsp)> listener);
    void clearListeners();

    // An https (or http) URL; "wss"/"ws" work as well. A connection in place
    // is ended first (its sockets closed, no close listener).
    void connect(const std::string &url);
    // The socket of a namespace ("" is the default one), made on first use;
    // a socket that was closed joins again.
    SocketPtr socket(const std::string &nsp = std::string());
    // Ends the connection and its reconnection; sockets closed, then the
    // close listener with Normal.
    void close();
    bool opened() const;

private:
    std::shared_ptr<Core> m_core;
    QThread *m_thread;
    Engine *m_engine;
};

}  // namespace sio
