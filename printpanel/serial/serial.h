#pragma once
// Byte-level link with the motion-control board: one termios device, one
// framed command written at a time, one reply line read back.
#include <string>
#include <termios.h>

class Serial {
public:
    explicit Serial(const std::string &path);
    ~Serial();
    Serial(const Serial &) = delete;
    Serial &operator=(const Serial &) = delete;

    int open();
    int close();
    int send(const std::string &code);
    int recv(std::string &reply);
    int dumpBoot();
    int dumpWrite(int fd, char *bytes, int count);
    int dumpRead(int fd, unsigned char *room, int count);
    void tcflush();
    // Reads and drops what is left of a reply, up to its line end, waiting at
    // most waitMs (scaled) for the rest to arrive.
    void discardLateReply(int waitMs);
    // The last read brought the start of a line after the reply it completed.
    bool holdsUnfinishedLine() const { return m_have > 0; }
    // Waits until every byte written has left the port.
    void drain();
    std::string cleanSerialBuff();
    std::string &errmsg() { return m_errmsg; }
    std::string codeSent() const { return m_codeSent; }
    bool isOpen() const { return m_fd >= 0; }

    static constexpr int MAX_CODE_LEN = 253;   // the frame then has 256 bytes
    static constexpr int MAX_COM_BUF = 512;    // room for one reply
    static constexpr int MIN_REPLY_LEN = 3;
    static constexpr int EMPTY_READ_PAUSE_MS = 100;
    static constexpr int MAX_EMPTY_READ_PAUSES = 10;
    static constexpr int READ_TIMEOUT_MS = 1000;  // VTIME 10
    static constexpr int HANDSHAKE_TRIES = 3;
    static constexpr char HANDSHAKE_BYTE = 'A';
    static constexpr unsigned char ACK = 0x06;
    static const char *const READ_FAILED_TEXT;

private:
    // Waits up to the (scaled) read time-out for input, then reads what is there.
    ssize_t timedRead(void *room, size_t size);

    std::string m_path;
    int m_fd = -1;
    // Bytes read but not yet handed over: the unfinished line after a reply.
    char m_room[MAX_COM_BUF];
    int m_have = 0;
    // The board answered the last frame written: none of it waits in the output.
    bool m_frameAnswered = false;
    struct termios m_saved {};
    std::string m_errmsg = "success";
    std::string m_codeSent = "M112";
};
