#pragma once
// The discovery responder: answers every datagram sent to the group
// 225.0.0.9, port 19000, with one 140-byte record naming this printer.
#include "src/Mutex.h"

#include <atomic>
#include <cstdint>
#include <netinet/in.h>
#include <pthread.h>
#include <string>

namespace ztsdk {

// The reply datagram; multi-byte numbers big-endian.
struct MulticastReply {
    static constexpr size_t kNameSize = 128;
    static constexpr size_t kSize = 140;
    static constexpr size_t kTcpPortOffset = 132;
    static constexpr size_t kVidOffset = 134;
    static constexpr size_t kPidOffset = 136;
    static constexpr size_t kStatusOffset = 138;
    unsigned char bytes[kSize];
};

class Multicast {
public:
    // 0 no slicer holds control; 2 one does and discovery runs on "wlan0";
    // 3 the same on "eth0"; 1 is passed on unchanged.
    enum ConnectStatus : int32_t { StatusNone = 0, StatusConnected = 1, StatusWlan = 2, StatusEth = 3 };

    static constexpr const char *kGroup = "225.0.0.9";
    static constexpr int kTtl = 2;

    Multicast(const std::string &printerName, uint16_t vid, uint16_t pid, uint16_t tcpPort, uint16_t udpPort);
    ~Multicast();
    Multicast(const Multicast &) = delete;
    Multicast &operator=(const Multicast &) = delete;

    std::string printerName() const;
    void setPrinterName(const std::string &name);
    ConnectStatus status() const;
    void setStatus(ConnectStatus status);
    uint8_t statusCode() const;

    // Joins the group on one or two interfaces and starts answering. 0 or -1.
    int start(const std::string &ifname1, const std::string &ifname2);
    void stop();

    // The record as the next reply sends it.
    void fillReply(MulticastReply &reply) const;

    static int join(int socket, const std::string &group, const std::string &ifname);
    static int leave(int socket, const std::string &group);
    static int getLoop(int socket);
    static int getTTL(int socket);
    static int setLoop(int socket, bool loop);
    static int setTTL(int socket, int ttl);
    static bool multicastSupported(int socket, const std::string &ifname);

private:
    friend void *multicastThreadFund(void *multicast);

    int openGroupSocket(const std::string &ifname);
    void closeSockets();

    std::string m_printerName;
    std::string m_ifname1;
    std::string m_ifname2;
    uint16_t m_tcpPort;
    uint16_t m_udpPort;
    uint16_t m_vid;
    uint16_t m_pid;
    mutable Mutex m_mutex;
    pthread_t m_thread = 0;
    int m_socket1 = 0;
    int m_socket2 = 0;
    ConnectStatus m_status = StatusNone;
    int m_wakeFd = -1;  // wakes the responder thread when stop() is called
    std::atomic<bool> m_stopping{false};
};

// The socket's own IPv4 address.
int getSocketAddr(int socket, struct sockaddr_in *address);
// Receives one request and answers it. 0 or a negative value.
int processSocket(int socket, const MulticastReply &reply);
void *multicastThreadFund(void *multicast);

}  // namespace ztsdk
