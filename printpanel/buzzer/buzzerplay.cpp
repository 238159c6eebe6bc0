/*
 * Plays tunes on a sysfs PWM output by writing period, duty cycle and enable values as text from
 * one background thread. Callers push tune ids with play(); runPlayer() pops them, looks up the
 * note list and hands it to playTune(). Nothing sounds until start() has made the thread, and ids
 * queued earlier wait for it. One mutex guards the queue and the run and join flags. stop() clears
 * the run flag and notifies, which cuts short the sleep the player is in.
 */
#include "buzzer/buzzerplay.h"

#include "platform/systempaths.h"
#include "platform/timescale.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

std::atomic<buzzerPlay *> buzzerPlay::buzzer{nullptr};
std::mutex buzzerPlay::Imutex;

namespace {

constexpr const char *kSource = "buzzer/buzzer";
constexpr int kPollMs = 200;  // the player looks at its queue five times a second

struct PwmChannel {
    const char *name;
    tessaro::SystemPath base;
    const char *chip;  // the chip's folder under base ("" for base itself)
    const char *channel;
};
// For "pwm2" the channel folder becomes the base plus "/pwmchip2/pwm2", and the export file is
// given "2".
const PwmChannel kChannels[] = {
    {"pwm0", tessaro::SystemPath::BuzzerPwmChip, "", "0"},
    {"pwm1", tessaro::SystemPath::PwmClassDir, "/pwmchip1", "1"},
    {"pwm2", tessaro::SystemPath::PwmClassDir, "/pwmchip2", "2"},
    {"pwm3", tessaro::SystemPath::PwmClassDir, "/pwmchip3", "3"},
};

// Silences the buzzer and closes the thread's PWM files however it ends (a note cut
// off by stop() must not keep sounding).
struct PwmFiles {
    int enable = -1;
    int period = -1;
    int duty = -1;
    ~PwmFiles()
    {
        // The output is switched off only when all three files opened, because no note can have
        // started before that.
        if (enable >= 0 && period >= 0 && duty >= 0)
            (void)!::write(enable, "0", 1);
        for (int fd : {enable, period, duty})
            if (fd >= 0)
                ::close(fd);
    }
};

void writeText(int fd, const std::string &text)
{
    (void)!::write(fd, text.data(), text.size());
}

void writeOnce(const std::string &path, int flags, const std::string &text)
{
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    writeText(fd, text);
    ::close(fd);
}

}  // namespace

buzzerPlay *buzzerPlay::getInstance(std::string pwmName)
{
    buzzerPlay *player = buzzer.load(std::memory_order_acquire);
    if (player != nullptr)
        return player;
    std::lock_guard<std::mutex> locker(Imutex);
    // Another thread may have made the player between the first load and the lock, so look again.
    // The mutex already orders this load; the release store below serves the lock-free load above.
    player = buzzer.load(std::memory_order_relaxed);
    if (player == nullptr) {
        // Lives until the process ends; callers keep using it from any thread.
        player = new buzzerPlay(pwmName);
        buzzer.store(player, std::memory_order_release);
    }
    return player;
}

// A name that is not in kChannels leaves every path empty, so the opens in runPlayer() fail and
// the thread ends soon after start().
buzzerPlay::buzzerPlay(const std::string &pwmName) : m_running(false), m_thread(), m_joinable(false)
{
    qDebug() << kSource << "buzzerPlay";
    for (const PwmChannel &c : kChannels) {
        if (pwmName != c.name)
            continue;
        const std::string chip = tessaro::systemPath(c.base) + c.chip;
        const std::string channel = chip + "/" + c.name;
        m_exportPath = chip + "/export";
        m_enablePath = channel + "/enable";
        m_periodPath = channel + "/period";
        m_dutyCyclePath = channel + "/duty_cycle";
        m_channel = c.channel;
        break;
    }
}

buzzerPlay::~buzzerPlay()
{
    qDebug() << kSource << "~buzzerPlay";
    stop();
    pthread_t old{};
    bool join = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        join = m_joinable;
        old = m_thread;
        m_joinable = false;
    }
    if (join)
        pthread_join(old, nullptr);
}

bool buzzerPlay::start()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_running)
        return true;
    if (m_joinable) {
        // The previous thread has ended (its failure end or stop) and holds no lock now.
        pthread_join(m_thread, nullptr);
        m_joinable = false;
    }
    // The lock is held until m_running is set, so the new thread cannot see the old false in its
    // first sleep and quit.
    if (pthread_create(&m_thread, nullptr, PlayerThreadHandler, this) != 0)
        return false;
    m_joinable = true;
    m_running = true;
    return true;
}

int buzzerPlay::play(TuneId id)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_queue.push_back(id);
    return 0;
}

bool buzzerPlay::stop()
{
    pthread_t thread{};
    bool join = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_queue.clear();
        if (m_running) {
            // The player is woken rather than cancelled: it ends at once, between two
            // writes, and silences the output on its way out.
            m_running = false;
            writeOnce(m_enablePath, O_RDWR, "0");
            m_wake.notify_all();
        }
        // Clearing m_joinable under the lock lets just one caller join the thread. A call from the
        // player thread itself skips this, as a thread cannot join itself.
        if (m_joinable && !pthread_equal(m_thread, pthread_self())) {
            thread = m_thread;
            join = true;
            m_joinable = false;
        }
    }
    // Joined with m_mutex released: the player needs that mutex to leave its sleep, so holding it
    // here would deadlock.
    if (join)
        pthread_join(thread, nullptr);
    return true;
}

bool buzzerPlay::isRunning()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_running;
}

size_t buzzerPlay::queuedTunes()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_queue.size();
}

bool buzzerPlay::sleepUnlessStopped(int64_t ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(tessaro::scaledUs(ms * 1000));
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers a stop() that came before the wait as well as spurious wakeups. A full
    // sleep returns true, a stopped one false.
    m_wake.wait_until(lock, deadline, [this] { return !m_running; });
    return m_running;
}

bool buzzerPlay::playTune(const int32_t *tune, int enableFd, int periodFd, int dutyFd)
{
    // Only a pair with both values zero ends the tune, so (0, 200) is a rest of 200 ms and not the
    // end.
    for (const int32_t *pair = tune; pair[0] != 0 || pair[1] != 0; pair += 2) {
        const int32_t frequency = pair[0];
        const int32_t duration = pair[1];
        if (frequency > 0) {
            // 880 Hz gives a period of 1136363 ns and a duty of 568181 ns, a square wave. The test
            // above also keeps zero out of the division.
            const int64_t period = notePeriodNs(frequency);
            writeText(periodFd, std::to_string(period));
            writeText(dutyFd, std::to_string(period / 2));
            writeText(enableFd, "1");
            const bool go = sleepUnlessStopped(duration);
            writeText(enableFd, "0");
            if (!go)
                return false;
        } else if (!sleepUnlessStopped(duration)) {
            return false;
        }
    }
    return true;
}

void buzzerPlay::runPlayer()
{
    qCritical() << kSource << "PlayerThreadHandler";
    // Non-blocking, so a missing driver can never hold the thread in open().
    writeOnce(m_exportPath, O_WRONLY | O_NONBLOCK, m_channel.empty() ? "0" : m_channel);

    PwmFiles files;
    const char *failure = nullptr;
    // The chain stops at the first file that fails to open; PwmFiles closes those already open on
    // return.
    if ((files.enable = ::open(m_enablePath.c_str(), O_RDWR | O_CLOEXEC)) < 0)
        failure = "enable fd open failed\n";
    else if ((files.period = ::open(m_periodPath.c_str(), O_RDWR | O_CLOEXEC)) < 0)
        failure = "period  fd open failed\n";
    else if ((files.duty = ::open(m_dutyCyclePath.c_str(), O_RDWR | O_CLOEXEC)) < 0)
        failure = "Duty fd open failed\n";
    if (failure != nullptr) {
        std::fputs(failure, stderr);
        std::lock_guard<std::mutex> guard(m_mutex);
        m_running = false;  // the queue stays for the next start()
        return;
    }

    for (;;) {
        // play() does not wake this sleep, so a queued tune can wait up to one poll interval, and
        // consecutive tunes are at least that far apart.
        if (!sleepUnlessStopped(kPollMs))
            return;
        const int32_t *tune = nullptr;
        {
            // The lock covers only taking the id. It must be released before playTune(), whose
            // sleeps lock the same mutex.
            std::lock_guard<std::mutex> guard(m_mutex);
            if (!m_running)
                return;
            if (m_queue.empty())
                continue;
            const TuneId id = m_queue.front();
            m_queue.pop_front();
            // An id outside the table is dropped, and tune_none finds a null entry; both leave
            // tune null and play nothing.
            if (id >= 0 && id < kVoiceCount)
                tune = voiceList[id];
        }
        if (tune != nullptr && !playTune(tune, files.enable, files.period, files.duty))
            return;
    }
}

void *PlayerThreadHandler(void *player)
{
    static_cast<buzzerPlay *>(player)->runPlayer();
    return nullptr;
}
