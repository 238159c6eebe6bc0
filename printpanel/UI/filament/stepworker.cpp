/*
 * Runs a callback again and again on a thread of its own until it returns a negative value or a
 * stop is requested. The mutex guards the stop flag and the condition variable cuts a pause short,
 * so stop() waits at most for the tick in progress.
 */
#include "UI/filament/stepworker.h"

#include "platform/timescale.h"

#include <chrono>
#include <system_error>

bool StepWorker::start(std::function<int()> tick, int pauseMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
    }
    try {
        m_thread = std::thread(&StepWorker::loop, this, std::move(tick), pauseMs);
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void StepWorker::loop(std::function<int()> tick, int pauseMs)
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        if (tick() < 0)
            return;
        if (!pause(pauseMs))
            return;
    }
}

bool StepWorker::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto wait = std::chrono::milliseconds(tessaro::scaledMs(ms));
    return !m_wake.wait_for(lock, wait, [this] { return m_stop; });
}

void StepWorker::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // A tick that calls stop() must not join its own thread; that thread stays joinable for a
    // later stop() from outside.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
