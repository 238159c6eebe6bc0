#pragma once
// The command server of the device SDK: one listener object receives every
// "~" G/M command and every piece of upload data from all connections.
#include "src/CommandStream.h"
#include "src/Mutex.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace ztsdk {

// Opaque record passed through to the listener; nothing in the printer makes one.
struct DeviceEvent {
};

class CommServer {
public:
    enum CommMode { CommandMode = 0, DataMode = 1 };

    class CommListener {
    public:
        virtual ~CommListener();
        // ok: the listener accepted the command. The default answers with
        // cmd_default and reports ok when that returned non-zero.
        virtual void cmdReceived(const std::string &letter, int number, const std::string &args, std::string &reply,
                                 bool &ok);
        // One piece of upload data; done: the file is complete.
        virtual void dataReceived(const char *data, int length, bool &done) = 0;
        virtual void deviceEvent(const DeviceEvent &event);
        // The server took this connection out of data mode: its upload is
        // complete, or it fell silent, or it closed. Called on any thread.
        virtual void dataModeEnded(uint64_t connection);
        // "CMD <letter><number> [<args> ]Received.\r\nok\r\n"; returns 0.
        virtual int cmd_default(const std::string &letter, int number, const std::string &args, std::string &reply);
        // A command whose line was too long to take in whole: it is never
        // run, but its sender still gets an answer. args hold the line's
        // start only. The default answers "CMD <letter><number> Error.\r\nok\r\n".
        virtual void commandTooLong(const std::string &letter, int number, const std::string &args,
                                    std::string &reply);
    };

    // Identifies one connection of the server; 0 is no connection.
    using ConnectionId = uint64_t;

    // The connection whose receive thread calls: each connection has a
    // thread of its own, so the listener learns the sender from here. 0 on
    // any other thread.
    static ConnectionId currentConnection();

    CommServer();
    virtual ~CommServer();
    CommServer(const CommServer &) = delete;
    CommServer &operator=(const CommServer &) = delete;

    virtual int start() = 0;
    virtual int stop() = 0;

    // DataMode while one connection's upload is running.
    CommMode mode() const;
    // CommandMode ends the running upload; DataMode alone gives no connection
    // the upload (only an accepted upload command does).
    void setMode(CommMode mode);
    // True while this connection's upload runs.
    bool ownsDataMode(ConnectionId connection) const;
    void setListener(CommListener *listener) { m_listener.store(listener); }
    CommListener *listener() const { return m_listener.load(); }

    // Finds the first command line in text (see CommandStream::parseLine).
    static bool parseCommand(const std::string &text, std::string &letter, int &number, std::string &args);
    // The size an upload command announces (its leading decimal number), -1
    // when it has none. A size too large for 64 bits counts as the largest
    // 64-bit size, which no storage has room for.
    static int64_t announcedSize(const std::string &args);
    static bool isUploadCommand(const std::string &letter, int number) { return letter == "M" && number == 28; }

    // Server-wide forms, for callers outside a connection.
    void notifyListener(const std::string &letter, int number, const std::string &args, std::string &reply);
    void notifyListener(const char *data, int length);
    void notifyDeviceRemoved(const DeviceEvent &event);

protected:
    // Hands a command of one connection to the listener. True when it was an
    // accepted upload command: that connection now owns the data mode.
    bool commandFromConnection(ConnectionId connection, const Command &command, std::string &reply);
    // Hands upload bytes to the listener; true when it reports the file complete.
    bool dataFromConnection(const char *data, int length);
    // Ends the upload of this connection (no effect when another owns it).
    void endDataMode(ConnectionId connection);
    // Marks the calling thread as the receive thread of connection.
    static void setCurrentConnection(ConnectionId connection);

private:
    void tellDataModeEnded(ConnectionId connection);

    // Written under m_mutex, read without it (every read of a receive pass).
    std::atomic<CommMode> m_mode{CommandMode};
    std::unique_ptr<Mutex> m_mutex;
    std::atomic<CommListener *> m_listener{nullptr};
    std::atomic<ConnectionId> m_dataOwner{0};  // the connection whose upload runs
};

}  // namespace ztsdk
