// The simulated board: watches the GPIO files, picks what the chip boots
// into, and serves that loader's protocol on the pseudo-terminal.
#include "loadersim/loader_board.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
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
constexpr auto kGpioPollInterval = std::chrono::milliseconds(2);  // resets last 30 ms or more
constexpr int kPollTimeoutMs = 1;

// Counts the writes to one line's value file. The line is sampled, and a
// sampler kept off the processor for longer than a reset pulse would find the
// line high before and after it: two writes between samples that end high are
// that pulse (the flashers write 0, then 1), which a chip never misses.
class ValueWrites {
public:
    ValueWrites() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~ValueWrites()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ValueWrites(const ValueWrites &) = delete;
    ValueWrites &operator=(const ValueWrites &) = delete;

    // Watches the file once it exists (again after an unexport removed it).
    void watch(const std::string &path)
    {
        if (m_fd >= 0 && m_wd < 0)
            // Opens too: they keep two writes' events apart, which the kernel
            // would otherwise fold into one while they wait to be read.
            m_wd = ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_CLOSE_WRITE);
    }
    // The writes since the last call.
    int take()
    {
        int writes = 0;
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        while (m_fd >= 0 && (n = ::read(m_fd, buf, sizeof buf)) > 0) {
            for (char *p = buf; p < buf + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                if (e->mask & IN_CLOSE_WRITE)
                    ++writes;
                if (e->mask & IN_IGNORED)
                    m_wd = -1;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return writes;
    }

private:
    int m_fd;
    int m_wd = -1;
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
    ValueWrites resetWrites;
    int resetLevel = 1;  // at the last sample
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
        // Watched before the flasher can write it.
        Impl *s = m_impl.get();
        m_impl->gpio->setLineMadeHook([s](unsigned line) {
            if (line == kResetLine)
                s->resetWrites.watch(s->gpio->files().linePath(kResetLine, "value"));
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
    return m_impl->mode;
}

std::vector<BootMode> LoaderBoard::boots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
    return m_impl->gpio ? m_impl->gpio->level(line) : -1;
}

bool LoaderBoard::lineExported(unsigned line) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl->gpio && m_impl->gpio->exported(line);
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
        if (now - s.lastGpioPoll >= kGpioPollInterval) {
            s.lastGpioPoll = now;
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_options.emulateGpioExport)
                s.gpio->poll();
            // A line the test made exported, without an export of the flasher's.
            if (s.gpio->exported(kResetLine))
                s.resetWrites.watch(s.gpio->files().linePath(kResetLine, "value"));
            const int writes = s.resetWrites.take();
            const int level = s.gpio->level(kResetLine);
            const bool missedPulse = level == 1 && s.resetLevel == 1 && writes >= 2;
            s.resetLevel = level;
            if (level == 0) {
                s.mode = BootMode::Reset;
            } else if (s.mode == BootMode::Reset || missedPulse) {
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
