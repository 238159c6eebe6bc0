// The simulated board: watches the GPIO files, picks what the chip boots
// into, and serves that loader's protocol on the pseudo-terminal.
#include "loadersim/loader_board.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <poll.h>
#include <sys/stat.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "simcore/gpio_kernel.h"
#include "simcore/pty.h"

namespace loadersim {

using Clock = std::chrono::steady_clock;

namespace {
constexpr unsigned kResetLine = 19;
constexpr unsigned kBootSelectLine = 39;
constexpr unsigned kUpdateFlagLine = 41;
// The lines whose value files become pipes (see DrivenLines). Not the update
// flag: on this board it is also the firmware's buffer-ready output, which the
// panel reads as an input, and a pipe cannot be read as a level. The flashers
// set it before a reset and then wait on the chip's answer, so its level when
// the board takes in that reset is still the one they set.
constexpr unsigned kPipedLines[] = {kResetLine, kBootSelectLine};

bool piped(unsigned line)
{
    return std::find(std::begin(kPipedLines), std::end(kPipedLines), line) != std::end(kPipedLines);
}
constexpr auto kGpioPollInterval = std::chrono::milliseconds(2);  // export requests
constexpr int kPollTimeoutMs = 1;

// The reset and boot-select lines are read from pipes in the test root instead
// of plain value files: the board gets every value written to them, and one
// queue of change events gives the order of the writes across both. However
// late the board's thread runs, it sees each reset pulse once, with the level
// boot select had at that moment, as a chip on the lines themselves would.
class DrivenLines {
public:
    DrivenLines() : m_notify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~DrivenLines()
    {
        for (auto &entry : m_lines)
            ::close(entry.second.fd);
        if (m_notify >= 0)
            ::close(m_notify);
    }
    DrivenLines(const DrivenLines &) = delete;
    DrivenLines &operator=(const DrivenLines &) = delete;

    // True while the line's value file is the pipe adopted last (an unexport
    // removes it; the old pipe is still read until its last write is taken).
    bool adopted(unsigned line, const std::string &path) const
    {
        auto it = m_byLine.find(line);
        struct stat st {};
        return it != m_byLine.end() && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode) &&
               st.st_ino == m_lines.at(it->second).inode;
    }

    // Puts a pipe in place of the line's value file, in one rename, so that a
    // writer finds either the file or the pipe.
    void adopt(unsigned line, const std::string &path)
    {
        if (m_notify < 0 || adopted(line, path))
            return;
        const std::string fifo = path + ".pipe";
        ::unlink(fifo.c_str());
        if (::mkfifo(fifo.c_str(), 0644) != 0)
            return;
        // Held open for reading and writing: a writer's open never waits.
        const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || ::rename(fifo.c_str(), path.c_str()) != 0) {
            if (fd >= 0)
                ::close(fd);
            ::unlink(fifo.c_str());
            return;
        }
        struct stat st {};
        // Opens too: a write's open keeps its change event apart from the
        // last one, which the kernel would otherwise fold into one unread event.
        const int wd = ::inotify_add_watch(m_notify, path.c_str(), IN_OPEN | IN_MODIFY);
        if (wd < 0 || ::fstat(fd, &st) != 0) {
            ::close(fd);
            return;
        }
        m_lines[wd] = Line{line, fd, path, {}, st.st_ino};
        m_byLine[line] = wd;
    }

    // The values written since the last call, in the order written.
    std::vector<std::pair<unsigned, int>> take()
    {
        std::vector<std::pair<unsigned, int>> writes;
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        while (m_notify >= 0 && (n = ::read(m_notify, buf, sizeof buf)) > 0) {
            for (char *p = buf; p < buf + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                p += sizeof(inotify_event) + e->len;
                auto it = m_lines.find(e->wd);
                if (it == m_lines.end())
                    continue;
                if (e->mask & IN_MODIFY) {
                    const int v = nextValue(it->second);
                    if (v >= 0)
                        writes.emplace_back(it->second.line, v);
                }
                if (e->mask & IN_IGNORED) {  // unexported: the pipe is gone
                    ::close(it->second.fd);
                    auto current = m_byLine.find(it->second.line);
                    if (current != m_byLine.end() && current->second == e->wd)
                        m_byLine.erase(current);
                    m_lines.erase(it);
                }
            }
        }
        return writes;
    }

    // Plain value files again, with the given levels: a writer after the
    // board has stopped must not wait for a reader that is gone.
    void release(const std::function<int(unsigned)> &levelOf)
    {
        for (auto &entry : m_lines) {
            Line &l = entry.second;
            ::close(l.fd);
            const std::string plain = l.path + ".plain";
            std::ofstream(plain) << (levelOf(l.line) ? "1" : "0");
            ::rename(plain.c_str(), l.path.c_str());
        }
        m_lines.clear();
        m_byLine.clear();
    }

private:
    struct Line {
        unsigned line;
        int fd;
        std::string path;
        std::string pending;  // read from the pipe, not yet taken
        ino_t inode;
    };

    // One write (one change event: the writers open the file for each) is one
    // value, "0" or "1", with or without a line end.
    static int nextValue(Line &l)
    {
        for (;;) {
            while (!l.pending.empty()) {
                const char c = l.pending.front();
                l.pending.erase(0, 1);
                if (c == '0' || c == '1')
                    return c - '0';
            }
            char chunk[256];
            const ssize_t got = ::read(l.fd, chunk, sizeof chunk);
            if (got <= 0)
                return -1;
            l.pending.append(chunk, size_t(got));
        }
    }

    int m_notify;
    std::map<int, Line> m_lines;  // by watch
    std::map<unsigned, int> m_byLine;
};
}  // namespace

const char *bootModeName(BootMode mode)
{
    switch (mode) {
    case BootMode::Reset: return "reset";
    case BootMode::Firmware: return "firmware";
    case BootMode::RomBootloader: return "rom-bootloader";
    case BootMode::ResidentLoader: return "resident-loader";
    }
    return "?";
}

struct LoaderBoard::Impl {
    explicit Impl(const BoardOptions &o)
        : flash(o.flashBase, o.flashSize),
          rom(flash, o.productId, o.eraseCode, o.romFaults),
          loader(flash, o.appBase, o.residentLoader == LoaderKind::HexText, o.loaderFaults)
    {
    }
    simcore::PseudoTerminal pty;
    std::unique_ptr<simcore::GpioKernel> gpio;  // made by start(), inside the root
    Flash flash;
    RomBootloader rom;
    ResidentLoader loader;
    BootMode mode = BootMode::Firmware;
    DrivenLines lines;
    std::vector<BootMode> boots;
    Clock::time_point lastGpioPoll{};
    Clock::time_point rxFree{};
    Clock::time_point txFree{};
    Clock::time_point firstAnswer{};
};

LoaderBoard::LoaderBoard(BoardOptions options) : m_options(std::move(options)), m_impl(new Impl(m_options)) {}

LoaderBoard::~LoaderBoard() { stop(); }

std::string LoaderBoard::devicePath() const { return m_options.root + m_options.device; }

bool LoaderBoard::start(std::string *errorText)
{
    if (m_options.root.empty() || m_options.root == "/") {
        if (errorText != nullptr)
            *errorText = "a test root is needed: the board replaces its device path";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_impl->gpio = std::make_unique<simcore::GpioKernel>(m_options.root);
        m_impl->gpio->setIdleLevel(kResetLine, 1);
        m_impl->gpio->setIdleLevel(kBootSelectLine, 0);
        m_impl->gpio->setIdleLevel(kUpdateFlagLine, 1);
        // A pipe before the flasher can write it.
        Impl *s = m_impl.get();
        m_impl->gpio->setLineMadeHook([s](unsigned line) {
            if (piped(line))
                s->lines.adopt(line, s->gpio->files().linePath(line, "value"));
        });
    }
    if (!m_impl->pty.open() || !m_impl->pty.linkAt(devicePath())) {
        if (errorText != nullptr)
            *errorText = m_impl->pty.errorText();
        return false;
    }
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void LoaderBoard::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_impl->pty.close();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_impl->gpio)
        m_impl->lines.release([this](unsigned line) { return m_impl->gpio->level(line); });
}

std::vector<uint8_t> LoaderBoard::flash() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl->flash.bytes;
}

void LoaderBoard::loadFlash(const std::vector<uint8_t> &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto &f = m_impl->flash.bytes;
    std::copy_n(bytes.begin(), std::min(bytes.size(), f.size()), f.begin());
}

BootMode LoaderBoard::mode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    takeLineWrites();  // what was written before this question
    return m_impl->mode;
}

std::vector<BootMode> LoaderBoard::boots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    takeLineWrites();  // what was written before this question
    return m_impl->boots;
}

Clock::time_point LoaderBoard::firstAnswerAt() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl->firstAnswer;
}

int LoaderBoard::lineLevel(unsigned line) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    takeLineWrites();  // what was written before this question
    return m_impl->gpio ? m_impl->gpio->level(line) : -1;
}

bool LoaderBoard::lineExported(unsigned line) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl->gpio && m_impl->gpio->exported(line);
}

void LoaderBoard::takeLineWrites() const
{
    Impl &s = *m_impl;
    if (!s.gpio)
        return;
    for (const auto &[line, level] : s.lines.take()) {
        s.gpio->setLevel(line, level);
        if (line == kResetLine)
            resetLineWritten(level);
    }
}

void LoaderBoard::resetLineWritten(int level) const
{
    Impl &s = *m_impl;
    if (level == 0) {
        s.mode = BootMode::Reset;
        return;
    }
    if (s.mode != BootMode::Reset)
        return;  // high again without a low: no pulse
    if (s.gpio->level(kBootSelectLine) == 1)
        s.mode = BootMode::RomBootloader;
    else if (s.gpio->level(kUpdateFlagLine) == 0 && m_options.residentLoader != LoaderKind::None)
        s.mode = BootMode::ResidentLoader;
    else
        s.mode = BootMode::Firmware;
    s.rom.reset();
    s.loader.reset();
    s.boots.push_back(s.mode);
}

void LoaderBoard::run()
{
    Impl &s = *m_impl;
    const double byteUs = m_options.pace > 0 ? 1e6 * m_options.bitsPerByte / m_options.baud * m_options.pace : 0.0;
    const auto wireTime = [byteUs](size_t n) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::micro>(byteUs * n));
    };
    if (byteUs > 0)
        ::prctl(PR_SET_TIMERSLACK, 1UL);  // pacing sleeps are short; keep them exact
    uint8_t buf[4096];
    Bytes out;
    while (!m_stop) {
        const auto now = Clock::now();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The writes first, then the export requests that followed them.
            takeLineWrites();
            if (now - s.lastGpioPoll >= kGpioPollInterval) {
                s.lastGpioPoll = now;
                if (m_options.emulateGpioExport)
                    s.gpio->poll();
                // Lines the test made exported, without an export of the flasher's.
                for (unsigned line : kPipedLines) {
                    const std::string path = s.gpio->files().linePath(line, "value");
                    if (s.gpio->exported(line) && !s.lines.adopted(line, path)) {
                        s.gpio->setLevel(line, s.gpio->level(line));
                        s.lines.adopt(line, path);
                    }
                }
            }
        }

        struct pollfd p {s.pty.masterFd(), POLLIN, 0};
        if (::poll(&p, 1, kPollTimeoutMs) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(s.pty.masterFd(), buf, sizeof buf);
        if (n <= 0)
            continue;
        m_bytesIn += uint64_t(n);
        // The bytes are on the wire until rxFree; an answer starts after that.
        if (byteUs > 0)
            s.rxFree = std::max(Clock::now(), s.rxFree) + wireTime(size_t(n));
        out.clear();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (s.mode == BootMode::RomBootloader)
                s.rom.feed(buf, size_t(n), out);
            else if (s.mode == BootMode::ResidentLoader)
                s.loader.feed(buf, size_t(n), out);
            // Held in reset or running its firmware: loader bytes go nowhere.
        }
        if (out.empty())
            continue;
        if (byteUs > 0) {
            s.txFree = std::max({Clock::now(), s.txFree, s.rxFree}) + wireTime(out.size());
            std::this_thread::sleep_until(s.txFree);
        }
        simcore::writeAll(s.pty.masterFd(), out.data(), out.size());
        if (m_bytesOut == 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            s.firstAnswer = Clock::now();
        }
        m_bytesOut += out.size();
    }
}

}  // namespace loadersim
