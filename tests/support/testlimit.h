#pragma once
// How long a test may wait for something it expects: as long as its own CTest
// limit allows. tessaro_add_test hands that limit to the test program as
// TESSARO_TEST_TIMEOUT (seconds); a wait ends a little before it, so that the
// test still fails with its own message rather than being killed by CTest.
// Run by hand without it, a wait has no limit.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace testsupport {

// When the test program started (near enough: before main).
inline const std::chrono::steady_clock::time_point kTestStarted = std::chrono::steady_clock::now();

// Milliseconds left for a wait, at least 1; -1 for no limit.
inline int msLeftInTest()
{
    const char *env = std::getenv("TESSARO_TEST_TIMEOUT");
    const long seconds = env != nullptr ? std::strtol(env, nullptr, 10) : 0;
    if (seconds <= 0)
        return -1;
    // The margin leaves time to report the failure and end the program.
    const auto limit = std::chrono::seconds(seconds) - std::min(std::chrono::seconds(seconds / 2), std::chrono::seconds(15));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(kTestStarted + limit -
                                                                            std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(1, left.count()));
}

// The same for a wait that needs a number: a day when the test has no limit.
inline int msLeftInTestOrADay()
{
    const int left = msLeftInTest();
    return left < 0 ? 24 * 3600 * 1000 : left;
}

// Polls done every few milliseconds, as long as the test may take; done's last answer.
inline bool waitUntil(const std::function<bool()> &done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(msLeftInTestOrADay());
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testsupport
