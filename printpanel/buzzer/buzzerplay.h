#pragma once
// The buzzer on a sysfs PWM channel: callers queue one of eight tunes and return at
// once; the player's own thread plays the queue in order.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <string>

class buzzerPlay {
public:
    enum TuneId {
        tune_error = 0,
        tune_startup = 1,
        tune_print_done = 2,
        tune_makerbot_tv = 3,
        tune_zorvith_5th = 4,
        tune_filament_start = 5,
        tune_pause = 6,
        tune_sailfish_startup = 7,
        tune_none = 8,  // plays nothing
    };
    static constexpr int kVoiceCount = 9;

    // Tunes: pairs of (frequency Hz, duration ms); frequency 0 or below rests; (0, 0) ends.
    static const int32_t *const voiceList[kVoiceCount];

    // The one player, made by the first call with that call's PWM name ("pwm0").
    static buzzerPlay *getInstance(std::string pwmName);

    explicit buzzerPlay(const std::string &pwmName);
    // Stops a running player first, so a player owned by a caller can go away safely.
    ~buzzerPlay();
    buzzerPlay(const buzzerPlay &) = delete;
    buzzerPlay &operator=(const buzzerPlay &) = delete;

    // Starts the player thread unless it runs; true when it runs afterwards.
    bool start();
    // Queues a tune; always 0.
    int play(TuneId id);
    // Empties the queue, silences the buzzer and ends the player thread (waiting for
    // it to finish); always true.
    bool stop();

    bool isRunning();
    size_t queuedTunes();

    // The PWM period of a note and its half duty cycle, in nanoseconds.
    static int64_t notePeriodNs(int32_t frequencyHz) { return 1000000000LL / frequencyHz; }

    const std::string &exportPath() const { return m_exportPath; }
    const std::string &enablePath() const { return m_enablePath; }
    const std::string &periodPath() const { return m_periodPath; }
    const std::string &dutyCyclePath() const { return m_dutyCyclePath; }

private:
    friend void *PlayerThreadHandler(void *player);
    void runPlayer();
    // False as soon as stop() has been asked for; wakes early for it.
    bool sleepUnlessStopped(int64_t ms);
    bool playTune(const int32_t *tune, int enableFd, int periodFd, int dutyFd);

    std::string m_exportPath;
    std::string m_enablePath;
    std::string m_periodPath;
    std::string m_dutyCyclePath;
    std::string m_channel;  // what the export file is given
    bool m_running;
    std::deque<TuneId> m_queue;
    pthread_t m_thread;
    bool m_joinable;  // a started thread that nobody has joined yet
    std::mutex m_mutex;
    std::condition_variable m_wake;  // notified by stop(), so the player ends within a note

    static std::atomic<buzzerPlay *> buzzer;
    static std::mutex Imutex;
};

// The player thread's entry; its argument is the player.
void *PlayerThreadHandler(void *player);
