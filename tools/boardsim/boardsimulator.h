#pragma once
// A simulated motion-control board on a pseudo-terminal: the start handshake,
// "~"-framed commands with one reply line each, a command queue whose free
// slots are reported in every reply and on the buffer-ready GPIO line, heaters,
// axes with end-stops, a filament sensor, and fault modes for tests.
#include "simcore/pty.h"
#include "simcore/sysfs_gpio.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace boardsim {

struct Options {
    std::string root;                 // the test root; the pty is linked at <root>/dev/ttyS1
    std::string devicePath = "/dev/ttyS1";
    int queueCapacity = 8;            // command slots
    int commandTimeUs = 2000;         // time to execute one queued command; 0 = instant
    // Degrees per second towards the target; <= 0 = instant. "M109"/"M190" hold
    // the queue until their heater has reached its target, so at a rate a
    // heat wait takes its time as on the printer.
    double heatRatePerSecond = 50.0;
    double ambient = 25.0;
    std::string traceFile;            // when set, every frame and reply is appended here
    bool keepTrace = true;            // false: no in-memory trace (long benchmark runs)
};

enum class Fault {
    Silent,          // no handshake answer, no replies
    LateReplies,     // every reply is delayed by lateReplyMs
    NoDigits,        // replies to queued commands and "M117" carry no digit
    NoLineEnd,       // replies are 512 bytes without a line feed
    BusyStuck,       // the buffer-ready line stays at 1
    CreditsZero,     // "M117" always reports 0 free slots
    EndstopStuck,    // end-stops never trigger
    HeatersCold,     // the heaters take their targets but do not heat: temperatures stay
    QueueHeld,       // queued commands are taken but not carried out (the queue stalls)
};

struct TraceEntry {
    bool fromHost;        // true: a frame (or handshake byte) received; false: a reply sent
    std::string text;     // the code without "~" and line end, or the reply line
};

class BoardSimulator {
public:
    explicit BoardSimulator(Options options);
    ~BoardSimulator();
    BoardSimulator(const BoardSimulator &) = delete;
    BoardSimulator &operator=(const BoardSimulator &) = delete;

    // Lays out the GPIO tree, opens the pty, links it and starts the board thread.
    bool start();
    void stop();
    const std::string &errorText() const { return m_error; }

    // Test control. Temperatures set here hold until the next heater command.
    void setFault(Fault fault, bool on);
    // Board-side trigger: the fault switches when the frame `code` next arrives
    // (before the board handles it), once; so a test changes the board at a
    // given point of a print without racing the threads that send it.
    void setFaultAt(const std::string &code, Fault fault, bool on);
    void setLateReplyMs(int ms);
    void setCommandTimeUs(int us);
    // From the next frame that reads exactly `code` on, each queued command
    // takes `us`: a test slows the board at a point of the job without racing
    // the host's threads to it. One trigger at a time; a new call replaces it,
    // and setCommandTimeUs drops it.
    void setCommandTimeAt(const std::string &code, int us);
    void setTemperatures(double nozzle, double bed);
    // Degrees per second from now on (<= 0: at once).
    void setHeatRate(double degreesPerSecond);
    void setFilament(bool present);
    void clearTrace();

    // Observation.
    std::vector<TraceEntry> trace() const;
    std::vector<std::string> receivedCodes() const;  // the codes received, in order
    int overflowCount() const;
    int freeSlots() const;
    int queuedCount() const;
    double nozzleTarget() const;
    double bedTarget() const;
    int resetCount() const;
    // How long "M109"/"M190" have held the queue, all together, since the last
    // clearTrace; and whether one holds it now.
    std::chrono::milliseconds heatWaitHeld() const;
    bool heatWaitHolding() const;
    // When the board last wrote a reply (the start, before the first).
    std::chrono::steady_clock::time_point lastReplyAt() const;
    std::string slavePath() const { return m_pty.slavePath(); }
    simcore::SysfsGpio &gpio() { return m_gpio; }

    // Pure helpers, public for the protocol tests.
    static bool isImmediate(const std::string &code);
    static bool takesSlot(const std::string &code);

private:
    struct Axis {
        double pos = 0, min = 0, max = 0;
        int endstopDir = 1;  // +1: end-stop at max, -1: at min
    };

    void run();
    void handleBytes(const char *data, size_t n);
    void handleFrame(const std::string &code);
    std::string execute(const std::string &code);   // immediate effect and reply
    void executeQueued(const std::string &code);
    // The front of the queue is an "M109"/"M190" whose heater is short of its target.
    bool heatWaitHolds(const std::string &code) const;
    static bool isHeatWait(const std::string &code);
    bool fault(Fault f) const;
    void dropQueue();
    void advance(std::chrono::steady_clock::time_point now);
    void reply(const std::string &line);
    void updateBusyLine();
    bool endstop(char axis) const;
    std::string fmtTemps() const;
    std::string slotReply() const;
    void checkReset();

    Options m_opt;
    simcore::PseudoTerminal m_pty;
    simcore::SysfsGpio m_gpio;
    std::string m_error;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    int m_wakePipe[2] = {-1, -1};

    mutable std::mutex m_mutex;
    std::map<Fault, bool> m_faults;
    struct FaultTrigger {
        std::string code;
        Fault fault;
        bool on;
    };
    std::vector<FaultTrigger> m_faultTriggers;
    int m_lateReplyMs = 0;
    std::string m_timeTriggerCode;
    int m_timeTriggerUs = 0;
    std::deque<std::string> m_queue;
    bool m_frontStarted = false;  // the queue's front (a heat wait) has set its target and waits
    std::chrono::steady_clock::time_point m_holdSince;
    std::chrono::steady_clock::duration m_heldTotal{};
    std::chrono::steady_clock::time_point m_lastReply = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_nextDone;
    std::chrono::steady_clock::time_point m_lastHeat;
    std::chrono::steady_clock::time_point m_lastResetCheck;
    std::vector<TraceEntry> m_trace;
    std::vector<std::string> m_codes;
    int m_overflows = 0;
    int m_resets = 0;
    int m_busyLevel = -1;
    int m_resetLevel = 1;
    bool m_filament = true;
    bool m_temperaturesPinned = false;
    bool m_relative = false;
    double m_nozzle = 25, m_bed = 25, m_nozzleTarget = 0, m_bedTarget = 0;
    Axis m_x, m_y, m_z;
    double m_e = 0;
    std::string m_frame;
    bool m_inFrame = false;
};

// Parses "S<number>" style parameters: the value after letter, or nothing.
bool parameter(const std::string &code, char letter, double &value);

}  // namespace boardsim
