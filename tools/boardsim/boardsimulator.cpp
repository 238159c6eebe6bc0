// The simulated motion-control board. Reply texts are listed in README.md.
#include "boardsimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <unistd.h>

namespace boardsim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kLineCameraPower = 14;
constexpr unsigned kLineReset = 19;
constexpr unsigned kLineBootSelect = 39;
constexpr unsigned kLineBufferReady = 41;
constexpr size_t kMaxFrame = 1024;      // a longer frame is dropped as line noise
// Length of the filler that a NoLineEnd reply sends in place of its text.
constexpr int kNoLineEndBytes = 512;
constexpr int kResetCheckMs = 5;

// Without a blank, find gives npos and substr keeps the whole string, so "M105" stays "M105" and
// "G1 X5" gives "G1".
std::string firstWord(const std::string &code)
{
    size_t end = code.find(' ');
    return code.substr(0, end);
}

std::string format(const char *fmt, double a, double b, double c, double d)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

}  // namespace

// Leaves value untouched when it returns false, so test the result before using it. For 'Y' in "G1
// X10 Y-5" the blank at 2 leads to 'X', which does not match, and the blank at 6 leads to 'Y' and
// -5.
bool parameter(const std::string &code, char letter, double &value)
{
    // Parameters follow the command word, each "<letter><number>" after a blank.
    size_t pos = code.find(' ');
    while (pos != std::string::npos) {
        size_t start = pos + 1;
        if (start < code.size() && code[start] == letter) {
            const char *begin = code.c_str() + start + 1;
            char *end = nullptr;
            double v = std::strtod(begin, &end);
            if (end != begin && std::isfinite(v)) {
                value = v;
                return true;
            }
            // The first word with the letter decides: without a finite number behind it, later
            // words are not tried.
            return false;
        }
        // Searching from start, not past it, still finds the second of two blanks in a row.
        pos = code.find(' ', start);
    }
    return false;
}

BoardSimulator::BoardSimulator(Options options)
    : m_opt(std::move(options)), m_gpio(m_opt.root)
{
    // The last value says at which end the axis has its switch: X and Z at their maximum, Y at its
    // minimum of -75. endstop() and the stuck-switch limits depend on it.
    m_x = {0, -80, 80, +1};
    m_y = {0, -75, 75, -1};
    m_z = {0, 0, 150, +1};
    m_nozzle = m_bed = m_opt.ambient;
}

BoardSimulator::~BoardSimulator() { stop(); }

// These are answered even while the queue is full or waits for a heater; "M112" must be among
// them, as it is what empties the queue.
bool BoardSimulator::isImmediate(const std::string &code)
{
    static const char *const words[] = {"M103", "M105", "M112", "M113", "M114", "M117",
                                        "M119", "M121", "M122", "M144", "M145", "M901"};
    const std::string w = firstWord(code);
    return std::any_of(std::begin(words), std::end(words), [&](const char *x) { return w == x; });
}

// A word in neither list takes a slot, unknown commands included.
bool BoardSimulator::takesSlot(const std::string &code)
{
    // Codes the product sends without waiting for a slot are answered at once.
    static const char *const unpaced[] = {"M106", "M107", "G90", "G91", "M3", "M5"};
    if (isImmediate(code))
        return false;
    const std::string w = firstWord(code);
    return !std::any_of(std::begin(unpaced), std::end(unpaced), [&](const char *x) { return w == x; });
}

// The lines, the serial link and the wake pipe must exist before the thread starts, since its loop
// uses them from the first turn. On failure no thread runs and m_error holds the reason.
bool BoardSimulator::start()
{
    m_gpio.createLine(kLineCameraPower, "out", 1);
    m_gpio.createLine(kLineReset, "out", 1);
    m_gpio.createLine(kLineBootSelect, "out", 0);
    m_gpio.createLine(kLineBufferReady, "in", 0);
    // Matches the 0 just given to the line; updateBusyLine() writes only when the level differs
    // from this copy.
    m_busyLevel = 0;
    if (!m_pty.open() || !m_pty.linkAt(m_opt.root + m_opt.devicePath)) {
        m_error = m_pty.errorText();
        return false;
    }
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    // Without this the first advance() would count heating time from before the start.
    m_lastHeat = Clock::now();
    // Set before the thread exists, or run() could find it false and end at once.
    m_running = true;
    m_thread = std::thread(&BoardSimulator::run, this);
    return true;
}

void BoardSimulator::stop()
{
    // The exchange lets only one call join the thread, so an explicit stop() followed by the
    // destructor is fine.
    if (m_running.exchange(false)) {
        // The byte wakes poll() at once instead of leaving it to its timeout.
        char c = 'q';
        (void)::write(m_wakePipe[1], &c, 1);
        // Joined before anything is closed, because the loop polls and reads these descriptors.
        m_thread.join();
    }
    for (int &fd : m_wakePipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    m_pty.close();
}

// The board's own thread. Each turn waits without the lock, so that setters and readers of other
// threads get in, then takes it to handle input, carry out due commands, move the temperatures and
// look at the reset line.
void BoardSimulator::run()
{
    char buf[4096];
    while (m_running) {
        int timeoutMs = 20;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A heat wait at the front is looked at again on the next turn, not spun on.
            if (!m_queue.empty() && !(m_frontStarted && heatWaitHolds(m_queue.front()))) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_nextDone - Clock::now()).count();
                // Sleeps until the front command is due, within 0 to 20 ms: 7 ms left waits 7, an
                // overdue command 0, and 500 ms left waits 20, which keeps the reset line and the
                // heaters looked after.
                timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, 20));
            }
        }
        struct pollfd p[2] = {{m_pty.masterFd(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        int n = ::poll(p, 2, timeoutMs);
        if (n > 0 && (p[1].revents & POLLIN))
            break;
        if (n > 0 && (p[0].revents & POLLIN)) {
            ssize_t got = ::read(m_pty.masterFd(), buf, sizeof buf);
            if (got > 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                // What the board has carried out by now is done before these
                // bytes arrive, however late this thread runs: an "M112" must
                // not empty a command whose time has passed.
                advance(Clock::now());
                handleBytes(buf, static_cast<size_t>(got));
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // Also needed on turns without input, when queued commands and temperatures must still
        // move on.
        advance(Clock::now());
        checkReset();
    }
}

// Takes "~code\n" frames out of the byte stream; the caller holds m_mutex. The state lives in
// members, so a frame may be split over several reads. "~M105\r\n" hands on "M105".
void BoardSimulator::handleBytes(const char *data, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        char c = data[i];
        // A new '~' inside a frame drops what was collected and starts over.
        if (c == '~') {
            m_inFrame = true;
            m_frame.clear();
            continue;
        }
        if (!m_inFrame) {
            // Outside a frame a bare 'A' is a probe, answered by the single byte 0x06 without a
            // line end.
            if (c == 'A') {
                if (m_opt.keepTrace)
                    m_trace.push_back({true, "A"});
                if (!m_faults[Fault::Silent]) {
                    const char ack = 0x06;
                    simcore::writeAll(m_pty.masterFd(), &ack, 1);
                }
            }
            continue;
        }
        if (c == '\n') {
            m_inFrame = false;
            std::string code = m_frame;
            if (!code.empty() && code.back() == '\r')
                code.pop_back();
            handleFrame(code);
            continue;
        }
        if (m_frame.size() >= kMaxFrame) {
            m_inFrame = false;
            continue;
        }
        m_frame.push_back(c);
    }
}

// Handles one complete code with m_mutex held. The order matters: triggers first, then the trace,
// then silence, and only then execution or queueing with the reply.
void BoardSimulator::handleFrame(const std::string &code)
{
    for (auto it = m_faultTriggers.begin(); it != m_faultTriggers.end();) {
        // Compared with the whole code, not its first word, and removed once fired. Running before
        // the rest, the fault already governs the reply to this very code.
        if (it->code == code) {
            m_faults[it->fault] = it->on;
            it = m_faultTriggers.erase(it);
        } else {
            ++it;
        }
    }
    if (m_faults[Fault::BusyStuck] || m_faults[Fault::QueueHeld])
        updateBusyLine();
    // Recorded before the silence check, so a test also sees codes that got no answer.
    if (m_opt.keepTrace) {
        m_trace.push_back({true, code});
        m_codes.push_back(code);
    }
    if (!m_opt.traceFile.empty()) {
        std::ofstream(m_opt.traceFile, std::ios::app) << "> " << code << "\n";
    }
    // The new time already holds for the triggering code itself, and the trigger is used up.
    if (!m_timeTriggerCode.empty() && code == m_timeTriggerCode) {
        m_opt.commandTimeUs = m_timeTriggerUs;
        m_timeTriggerCode.clear();
    }
    // A silent board carries nothing out either: the code is neither executed nor queued.
    if (m_faults[Fault::Silent])
        return;
    if (!takesSlot(code)) {
        reply(execute(code));
        return;
    }
    // An overflowing command is counted and still queued, so the queue can grow past its capacity.
    if (static_cast<int>(m_queue.size()) >= m_opt.queueCapacity)
        ++m_overflows;
    // With no command time the code is carried out before its reply. The queue must be empty for
    // this, or the code would overtake those waiting, for instance behind a heat wait.
    if (m_opt.commandTimeUs <= 0 && !m_faults[Fault::QueueHeld] && m_queue.empty()) {
        executeQueued(code);
        if (heatWaitHolds(code)) {
            // Carried out, but the board goes on only once the heater is there.
            m_queue.push_back(code);
            // Marks the front as already executed, so that advance() only waits for the heater and
            // does not run it again.
            m_frontStarted = true;
            m_holdSince = Clock::now();
        }
    } else {
        // Only the first command of an empty queue gets its deadline here; advance() chains the
        // others. At 10 ms each, commands arriving at 0 and 3 ms are done at 10 and 20 ms.
        if (m_queue.empty())
            m_nextDone = Clock::now() + std::chrono::microseconds(m_opt.commandTimeUs);
        m_queue.push_back(code);
    }
    // Before the reply, so that a host acting on the reply finds the line at its new level.
    updateBusyLine();
    reply(m_faults[Fault::NoDigits] ? "ok" : slotReply());
}

// The count already includes the command being answered: a capacity of 4 with one queued gives "ok
// 3". Overflow is held at 0.
std::string BoardSimulator::slotReply() const
{
    int free = std::max(0, m_opt.queueCapacity - static_cast<int>(m_queue.size()));
    return "ok " + std::to_string(free);
}

std::string BoardSimulator::fmtTemps() const
{
    return format("T:%.0f /%.0f B:%.0f /%.0f", m_nozzle, m_nozzleTarget, m_bed, m_bedTarget);
}

// Derived from the position alone: X reads pressed at 80, Y at -75, Z at 150.
bool BoardSimulator::endstop(char axis) const
{
    const Axis &a = axis == 'X' ? m_x : axis == 'Y' ? m_y : m_z;
    // Looked up with count and at because operator[] may insert and is not allowed in a const
    // method.
    if (m_faults.count(Fault::EndstopStuck) && m_faults.at(Fault::EndstopStuck))
        return false;
    return a.endstopDir > 0 ? a.pos >= a.max : a.pos <= a.min;
}

// Gives the answer for codes that take no slot. Words without a branch, such as "M3" or "M106",
// change nothing here and get the free slot count.
std::string BoardSimulator::execute(const std::string &code)
{
    const std::string w = firstWord(code);
    if (w == "M105")
        return fmtTemps();
    if (w == "M114")
        return format("ok X:%.2f Y:%.2f Z:%.2f A:%.2f", m_x.pos, m_y.pos, m_z.pos, m_e);
    if (w == "M117") {
        if (m_faults[Fault::NoDigits])
            return "ok";
        return m_faults[Fault::CreditsZero] ? "ok 0" : slotReply();
    }
    if (w == "M119")
        return std::string("ok Endstop: X-max:") + (endstop('X') ? "1" : "0") +
               " Y-max:" + (endstop('Y') ? "1" : "0") + " Z-max:" + (endstop('Z') ? "1" : "0");
    // A heat wait still at the front counts as busy, as it stays in the queue until it ends.
    if (w == "M121" || w == "M122")
        return m_queue.empty() ? "ok F" : "ok B";
    if (w == "M113")
        return m_filament ? "ok T" : "ok F";
    if (w == "M901")  // the firmware's version, as the About page reads it
        return "ok FW1.0.0 20260101";
    // The queue is emptied first, so the line and the reply both show all slots free. Heater
    // targets stay as they are.
    if (w == "M112") {
        dropQueue();
        updateBusyLine();
        return slotReply();
    }
    // Takes effect at once; a queued move uses the mode in force when its own turn comes.
    if (w == "G90")
        m_relative = false;
    else if (w == "G91")
        m_relative = true;
    return slotReply();
}

// Applies the effect of a queued command once its time has passed, or at once when there is no
// command time. Words without a branch only use up their time.
void BoardSimulator::executeQueued(const std::string &code)
{
    const std::string w = firstWord(code);
    double v = 0;
    if (w == "G0" || w == "G1") {
        const bool stuck = m_faults[Fault::EndstopStuck];
        // An axis the code does not name stays put. The target is held to the travel: X at 70 with
        // a relative "X20" aims at 90 and stops at 80.
        auto move = [&](Axis &a, char letter) {
            if (!parameter(code, letter, v))
                return;
            double target = m_relative ? a.pos + v : v;
            double lo = a.min, hi = a.max;
            // Ends the travel one unit short of the switch: X stops at 79, Y at -74.
            if (stuck) {  // the switch is never reached
                if (a.endstopDir > 0)
                    hi -= 1;
                else
                    lo += 1;
            }
            a.pos = std::clamp(target, lo, hi);
        };
        move(m_x, 'X');
        move(m_y, 'Y');
        move(m_z, 'Z');
        // E has no travel limits, so it is not clamped.
        if (parameter(code, 'E', v))
            m_e = m_relative ? m_e + v : v;
    } else if (w == "G92") {
        // Renames the current position without a move, hence without the limits.
        if (parameter(code, 'X', v)) m_x.pos = v;
        if (parameter(code, 'Y', v)) m_y.pos = v;
        if (parameter(code, 'Z', v)) m_z.pos = v;
        if (parameter(code, 'E', v)) m_e = v;
    } else if (w == "G162") {
        // Sends each named axis to the end where its switch sits, which for Y is the minimum.
        if (code.find(" Z") != std::string::npos) m_z.pos = m_z.max;
        if (code.find(" X") != std::string::npos) m_x.pos = m_x.max;
        if (code.find(" Y") != std::string::npos) m_y.pos = m_y.min;
    } else if (w == "M104" || w == "M109") {
        // A new target lets go of temperatures fixed by setTemperatures().
        m_temperaturesPinned = false;
        // A missing, zero or negative S turns the heater off; "S400" is cut to 350.
        m_nozzleTarget = parameter(code, 'S', v) && v > 0 ? std::min(v, 350.0) : 0;
    } else if (w == "M140" || w == "M190") {
        m_temperaturesPinned = false;
        m_bedTarget = parameter(code, 'S', v) && v > 0 ? std::min(v, 150.0) : 0;
    }
}

bool BoardSimulator::fault(Fault f) const
{
    const auto it = m_faults.find(f);
    return it != m_faults.end() && it->second;
}

bool BoardSimulator::isHeatWait(const std::string &code)
{
    const std::string w = firstWord(code);
    return w == "M109" || w == "M190";
}

// Meaningful only after the command was executed, since it compares with the target that execution
// set; callers therefore check m_frontStarted first.
bool BoardSimulator::heatWaitHolds(const std::string &code) const
{
    if (!isHeatWait(code))
        return false;
    // At an instant rate the heater is there at once, unless it is kept cold.
    if (m_opt.heatRatePerSecond <= 0 && !fault(Fault::HeatersCold))
        return false;
    const bool nozzle = firstWord(code) == "M109";
    const double target = nozzle ? m_nozzleTarget : m_bedTarget;
    // Waits for heating only: a target of 0 or a heater already above its target does not hold the
    // queue.
    return target > 0 && (nozzle ? m_nozzle : m_bed) < target;
}

void BoardSimulator::dropQueue()
{
    // Books the running wait before its command is gone, so heatWaitHeld() does not lose it.
    if (m_frontStarted && !m_queue.empty() && isHeatWait(m_queue.front()))
        m_heldTotal += Clock::now() - m_holdSince;
    m_queue.clear();
    // Otherwise the next command to reach the front would pass as executed and be skipped.
    m_frontStarted = false;
}

// Brings the board up to now, with m_mutex held: first the queue, then the temperatures. A heat
// wait met by this call's warming therefore ends on the next call.
void BoardSimulator::advance(Clock::time_point now)
{
    bool changed = false;
    // Pushes the deadline on at each turn, so the front still takes its whole time after the hold
    // is lifted.
    if (m_faults[Fault::QueueHeld] && !m_queue.empty())
        m_nextDone = now + std::chrono::microseconds(m_opt.commandTimeUs);
    // One late call may finish several commands: with deadlines at 10, 20 and 30 ms, a call at 25
    // ms carries out two.
    while (!m_queue.empty() && now >= m_nextDone) {
        const std::string &front = m_queue.front();
        if (!m_frontStarted) {
            executeQueued(front);
            m_frontStarted = true;
            m_holdSince = now;
        }
        if (heatWaitHolds(front))
            break;  // "M109"/"M190": the queue waits for the heater, the replies go on
        // Worked out before pop_front(), which leaves the reference to the front dangling.
        const bool held = isHeatWait(front);
        if (held)
            m_heldTotal += now - m_holdSince;
        m_queue.pop_front();
        m_frontStarted = false;
        // After a heat wait the next command takes its own time from now on.
        m_nextDone = held ? now + std::chrono::microseconds(m_opt.commandTimeUs)
                          : m_nextDone + std::chrono::microseconds(m_opt.commandTimeUs);
        changed = true;
    }
    // Keeps the deadline from lying ahead when handleFrame() puts a started heat wait into an
    // empty queue without setting one.
    if (m_queue.empty())
        m_nextDone = now;
    if (changed)
        updateBusyLine();

    const double dt = std::chrono::duration<double>(now - m_lastHeat).count();
    // Moved on even when the temperatures stand still, or that time would be made up in one jump
    // later.
    m_lastHeat = now;
    if (m_temperaturesPinned || m_faults[Fault::HeatersCold])
        return;
    // Moves towards the target, or to ambient when it is 0, without overshooting: from 25 towards
    // 200 at 50 degrees per second, 0.1 s gives 30.
    auto approach = [&](double &t, double target) {
        const double aim = target > 0 ? target : m_opt.ambient;
        if (m_opt.heatRatePerSecond <= 0) {
            t = aim;
            return;
        }
        const double step = m_opt.heatRatePerSecond * dt;
        t = t < aim ? std::min(aim, t + step) : std::max(aim, t - step);
    };
    approach(m_nozzle, m_nozzleTarget);
    approach(m_bed, m_bedTarget);
}

void BoardSimulator::reply(const std::string &line)
{
    if (m_faults[Fault::Silent])
        return;
    // Sleeps on the board's thread with the lock held, so the other methods that take the lock
    // wait too.
    if (m_lateReplyMs > 0 && m_faults[Fault::LateReplies])
        std::this_thread::sleep_for(std::chrono::milliseconds(m_lateReplyMs));
    // The filler has no '\n', so a host reading by lines finds no end to it.
    std::string out = m_faults[Fault::NoLineEnd] ? std::string(kNoLineEndBytes, 'x') : line + "\n";
    if (m_opt.keepTrace)
        m_trace.push_back({false, m_faults[Fault::NoLineEnd] ? out : line});
    if (!m_opt.traceFile.empty())
        std::ofstream(m_opt.traceFile, std::ios::app) << "< " << line << "\n";
    simcore::writeAll(m_pty.masterFd(), out.data(), out.size());
    m_lastReply = Clock::now();
}

// Level 1 means no room. The line is written only on a change, which spares a write for each
// command.
void BoardSimulator::updateBusyLine()
{
    int free = m_opt.queueCapacity - static_cast<int>(m_queue.size());
    int level = (free <= 0 || m_faults[Fault::BusyStuck]) ? 1 : 0;
    if (level != m_busyLevel) {
        m_gpio.setValue(kLineBufferReady, level);
        m_busyLevel = level;
    }
}

void BoardSimulator::checkReset()
{
    // The reset line is a file: look at it every few milliseconds, not after
    // every frame, so the board's own overhead stays out of the measurements.
    const auto now = Clock::now();
    if (now - m_lastResetCheck < std::chrono::milliseconds(kResetCheckMs))
        return;
    m_lastResetCheck = now;
    int level = m_gpio.value(kLineReset);
    // Counts the falling edge, not the level: 1, 0, 0, 1, 0 makes two resets.
    if (level == 0 && m_resetLevel != 0) {
        // The reset line is active low: the board restarts from scratch.
        dropQueue();
        m_nozzleTarget = m_bedTarget = 0;
        ++m_resets;
        updateBusyLine();
    }
    // A negative reading keeps the last known level, so it cannot fake an edge.
    if (level >= 0)
        m_resetLevel = level;
}

void BoardSimulator::setFault(Fault fault, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[fault] = on;
    // Shows a stuck or released busy line at once, without waiting for the next frame.
    updateBusyLine();
}

// Triggers add up: several for the same code all fire on its next arrival, in the order they were
// set.
void BoardSimulator::setFaultAt(const std::string &code, Fault fault, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faultTriggers.push_back({code, fault, on});
}

// Has an effect only while the LateReplies fault is on.
void BoardSimulator::setLateReplyMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lateReplyMs = ms;
}

void BoardSimulator::setCommandTimeUs(int us)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A command already at the front keeps the deadline it has; the new time counts from the next
    // one.
    m_opt.commandTimeUs = us;
    m_timeTriggerCode.clear();  // a trigger that never fired does not outlive its test
}

// Holds one trigger at a time; a second call replaces the first.
void BoardSimulator::setCommandTimeAt(const std::string &code, int us)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timeTriggerCode = code;
    m_timeTriggerUs = us;
}

void BoardSimulator::setTemperatures(double nozzle, double bed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nozzle = nozzle;
    m_bed = bed;
    // Keeps advance() from drifting these values until a heater command arrives.
    m_temperaturesPinned = true;
}

// Zero or less makes the heaters reach their target at once.
void BoardSimulator::setHeatRate(double degreesPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opt.heatRatePerSecond = degreesPerSecond;
}

void BoardSimulator::setFilament(bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_filament = present;
}

void BoardSimulator::clearTrace()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trace.clear();
    m_codes.clear();
    m_heldTotal = {};
    // A wait in progress counts from here on, so the cleared total does not regain its earlier
    // part.
    if (m_frontStarted)
        m_holdSince = Clock::now();
}

// Returns a copy made under the lock, which the board's thread cannot change while a test reads
// it.
std::vector<TraceEntry> BoardSimulator::trace() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trace;
}

std::vector<std::string> BoardSimulator::receivedCodes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codes;
}

int BoardSimulator::overflowCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_overflows;
}

// Goes below zero on overflow, unlike the reply: a capacity of 4 with 5 queued gives -1.
int BoardSimulator::freeSlots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opt.queueCapacity - static_cast<int>(m_queue.size());
}

// Includes a heat wait that has been executed but still holds the front.
int BoardSimulator::queuedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

double BoardSimulator::nozzleTarget() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nozzleTarget;
}

double BoardSimulator::bedTarget() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bedTarget;
}

int BoardSimulator::resetCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resets;
}

// Finished waits plus the one still running, so a test can read it in the middle of a wait.
std::chrono::milliseconds BoardSimulator::heatWaitHeld() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto held = m_heldTotal;
    if (m_frontStarted && !m_queue.empty() && heatWaitHolds(m_queue.front()))
        held += Clock::now() - m_holdSince;
    return std::chrono::duration_cast<std::chrono::milliseconds>(held);
}

std::chrono::steady_clock::time_point BoardSimulator::lastReplyAt() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastReply;
}

// True only once the wait at the front has been executed, not while it is still taking its command
// time.
bool BoardSimulator::heatWaitHolding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frontStarted && !m_queue.empty() && heatWaitHolds(m_queue.front());
}

}  // namespace boardsim
