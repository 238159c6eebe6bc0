#pragma once
// The worker thread of the load and change pages. A stop request is honoured
// only at the top of the loop and inside the pauses, never while a command
// exchange holds the channel's lock; stop() waits for the thread's end.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class StepWorker {
public:
    StepWorker() = default;
    ~StepWorker() { stop(); }
    StepWorker(const StepWorker &) = delete;
    StepWorker &operator=(const StepWorker &) = delete;

    // Runs tick once a pause apart until it returns a negative value or a stop
    // is requested. False when the thread could not be created.
    bool start(std::function<int()> tick, int pauseMs);
    // Pauses the calling worker for the scaled duration; false when a stop
    // request came meanwhile.
    bool pause(int ms);
    void stop();
    bool running() const { return m_thread.joinable(); }

private:
    void loop(std::function<int()> tick, int pauseMs);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
