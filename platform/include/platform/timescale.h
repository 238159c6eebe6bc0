#pragma once
// One time scale for every long wait of the system (handshakes, credit waits,
// heating time-outs, retry pauses). The product runs at scale 1; tests set a
// small scale through the environment or a ScopedTimeScale so that a 200 s wait
// takes a fraction of a second without changing any default.
#include <chrono>
#include <cstdint>

namespace tessaro {

constexpr const char *kTimeScaleEnv = "TESSARO_TIME_SCALE";

// Current factor (1.0 unless TESSARO_TIME_SCALE or a ScopedTimeScale says otherwise).
double timeScale();

// A duration of the product, scaled; never below the given floor.
std::chrono::microseconds scaled(std::chrono::microseconds real,
                                 std::chrono::microseconds floor = std::chrono::microseconds(0));
int64_t scaledMs(int64_t ms);
int64_t scaledUs(int64_t us);

// Sleeps for the scaled duration.
void scaledSleepMs(int64_t ms);
void scaledSleepUs(int64_t us);

// The limits that judge a peer by its silence (the board's 60 s, an upload's
// 5 s idle, a cloud transfer's stall watch) have a scale of their own. Shrunk
// with the others they would end up a fraction of a second, and a loaded
// machine stalls a thread for longer than that: the verdict would be on the
// machine, not the peer. Unset, it is 1 whatever the time scale; only the
// tests of those limits set it (TESSARO_SILENCE_SCALE or ScopedSilenceScale).
constexpr const char *kSilenceScaleEnv = "TESSARO_SILENCE_SCALE";
double silenceScale();
int64_t silenceScaledMs(int64_t ms);  // a positive limit stays at least 1 ms

// Overrides the factor for the life of the object (tests only).
class ScopedTimeScale {
public:
    explicit ScopedTimeScale(double factor);
    ~ScopedTimeScale();
    ScopedTimeScale(const ScopedTimeScale &) = delete;
    ScopedTimeScale &operator=(const ScopedTimeScale &) = delete;

private:
    double m_previous;
};

// Overrides the silence factor for the life of the object (tests only).
class ScopedSilenceScale {
public:
    explicit ScopedSilenceScale(double factor);
    ~ScopedSilenceScale();
    ScopedSilenceScale(const ScopedSilenceScale &) = delete;
    ScopedSilenceScale &operator=(const ScopedSilenceScale &) = delete;

private:
    double m_previous;
};

}  // namespace tessaro
