/*
 * Multiplies durations by one of two independent factors, for ordinary waits and for silence
 * limits. A factor comes from its override when that is above 0, else from the environment. The
 * scoped classes swap an override in and put the former one back, for all threads at once, so
 * nested objects must end in reverse order.
 */
#include "platform/timescale.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace tessaro {
namespace {

double envScale(const char *name)
{
    const char *env = std::getenv(name);
    if (env == nullptr || *env == '\0')
        return 1.0;
    char *end = nullptr;
    double v = std::strtod(env, &end);
    // Written as !(v > 0.0) so that NaN is refused too; "abc", "0" and "1001" all give 1.0.
    if (end == env || !(v > 0.0) || v > 1000.0)
        return 1.0;
    return v;
}

// 0 means "not overridden": read from the environment once.
std::atomic<double> g_override{0.0};
std::atomic<double> g_silenceOverride{0.0};

double overriddenOr(const std::atomic<double> &override, double fromEnv)
{
    const double o = override.load(std::memory_order_relaxed);
    return o > 0.0 ? o : fromEnv;
}

}  // namespace

double timeScale()
{
    // Initialised on the first call, so later changes of the variable have no effect.
    static const double fromEnv = envScale(kTimeScaleEnv);
    return overriddenOr(g_override, fromEnv);
}

double silenceScale()
{
    static const double fromEnv = envScale(kSilenceScaleEnv);
    return overriddenOr(g_silenceOverride, fromEnv);
}

int64_t silenceScaledMs(int64_t ms)
{
    // A limit never shrinks to 0, which the socket and curl options read as "none".
    const auto shrunk = static_cast<int64_t>(static_cast<double>(ms) * silenceScale());
    // At scale 0.001 a limit of 500 ms computes to 0 and becomes 1; a limit of 0 stays 0.
    return ms > 0 && shrunk < 1 ? 1 : shrunk;
}

std::chrono::microseconds scaled(std::chrono::microseconds real, std::chrono::microseconds floor)
{
    auto us = std::chrono::microseconds(static_cast<int64_t>(static_cast<double>(real.count()) * timeScale()));
    return us < floor ? floor : us;
}

int64_t scaledMs(int64_t ms)
{
    return static_cast<int64_t>(static_cast<double>(ms) * timeScale());
}

int64_t scaledUs(int64_t us)
{
    return static_cast<int64_t>(static_cast<double>(us) * timeScale());
}

void scaledSleepMs(int64_t ms)
{
    // Converted to microseconds before scaling to keep fractions: 1 ms at 0.5 sleeps 500 us, where
    // scaledMs(1) gives 0.
    std::this_thread::sleep_for(std::chrono::microseconds(scaledUs(ms * 1000)));
}

void scaledSleepUs(int64_t us)
{
    std::this_thread::sleep_for(std::chrono::microseconds(scaledUs(us)));
}

// A factor of 0 or less overrides nothing: the environment's value then applies.
ScopedTimeScale::ScopedTimeScale(double factor)
    : m_previous(g_override.exchange(factor))
{
}

ScopedTimeScale::~ScopedTimeScale()
{
    g_override.store(m_previous);
}

ScopedSilenceScale::ScopedSilenceScale(double factor)
    : m_previous(g_silenceOverride.exchange(factor))
{
}

ScopedSilenceScale::~ScopedSilenceScale()
{
    g_silenceOverride.store(m_previous);
}

}  // namespace tessaro
