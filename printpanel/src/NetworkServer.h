#pragma once
// The TCP command server: an accept thread and one receive thread per
// connection (at most ten), each parsing its own stream of command lines and
// passing upload data to the listener while it owns the data mode.
#include "src/CommServer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <vector>

namespace ztsdk {

class NetworkSocket;
class NetworkServer;

// Start record of a receive thread; the thread copies it and frees it.
struct ReceiveThreadParam {
    int socket = -1;
    NetworkServer *server = nullptr;
    std::atomic<bool> *finished = nullptr;  // set by the thread as its last step
};

void *socketThread(void *server);
void *receiveThread(void *param);
// Checks one frame of the framed data mode and acknowledges it on socket.
bool crcData(const char *data, uint32_t sequence, uint32_t length, uint32_t crc, NetworkSocket *socket);

class NetworkServer : public CommServer {
public:
    static constexpr int kMaxConnections = 10;
    static constexpr int kBacklog = 10;
    static constexpr int kReadSize = 4096;
    static constexpr int CRC_DATA_SIZE = 4112;  // one frame: 16-byte header and 4096 bytes
    static constexpr int kFrameHeaderSize = 16;
    static constexpr uint32_t kMaxFramePayload = CRC_DATA_SIZE - kFrameHeaderSize;
    static constexpr int kAcceptWaitSeconds = 30;  // only bounds how long finished threads wait to be joined
    static constexpr int kSilenceSeconds = 5;      // an upload ends after this long without data
    // A connection silent for this many such periods (60 s, four times the
    // slicer's control time-out) is closed.
    static constexpr int kIdlePeriods = 12;
    static constexpr const char *kMaxConnectionText = "max connection arrived, goodbye";
    static constexpr const char *kThreadFailText = "create working thread fail, goodbye";

    static uint32_t crcTable[256];

    NetworkServer(const std::string &address, unsigned port, bool framed);
    ~NetworkServer() override;

    int start() override;
    int stop() override;
    // The port the server listens on (the bound one when constructed with 0); 0 before start.
    unsigned boundPort() const;
    bool framed() const { return m_framed; }

    static uint32_t crc32(const char *data, int length);

private:
    friend void *socketThread(void *server);
    friend void *receiveThread(void *param);
    friend class ReceiveSession;

    struct Worker {
        pthread_t thread = 0;
        std::atomic<bool> finished{false};
    };

    int startup();
    void acceptOne();
    void pruneFinished();
    void refuse(int fd, const char *text);
    // Live connection sockets, so stop() can wake their reads.
    void addLive(int fd);
    void removeLive(int fd);
    ConnectionId nextConnectionId() { return m_nextConnection.fetch_add(1); }

    bool m_framed;
    std::string m_address;
    unsigned m_port;
    int m_socketFd = -1;
    pthread_t m_thread = 0;
    std::vector<std::unique_ptr<Worker>> m_workingThreads;  // accept thread and stop() only
    int m_wakeFd = -1;
    std::atomic<bool> m_stopping{false};
    std::mutex m_liveMutex;
    std::set<int> m_liveSockets;
    std::atomic<ConnectionId> m_nextConnection{1};
};

}  // namespace ztsdk
