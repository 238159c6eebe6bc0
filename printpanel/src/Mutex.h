#pragma once
// The device SDK's plain (non-recursive) mutex and its scoped lock, shared by
// the LAN server, the discovery responder and the screens that guard short
// sections. A thin layer over std::mutex, the tree's one lock.
#include <mutex>

namespace ztsdk {

class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex &) = delete;
    Mutex &operator=(const Mutex &) = delete;

    void lock();
    bool tryLock();
    int unlock();
    // For condition waits (std::condition_variable with a std::unique_lock).
    std::mutex *threadMutex() { return &m_mutex; }

private:
    std::mutex m_mutex;
};

// Locks in the constructor, unlocks in the destructor. It remembers whether it
// holds the mutex, so an explicit unlock followed by the destructor (or a
// second unlock) never releases a lock that someone else now holds.
class MutexLocker {
public:
    explicit MutexLocker(Mutex *mutex);
    ~MutexLocker();
    MutexLocker(const MutexLocker &) = delete;
    MutexLocker &operator=(const MutexLocker &) = delete;

    Mutex *mutex() const { return m_mutex; }
    void relock();
    int unlock();

private:
    Mutex *m_mutex;
    bool m_held = false;
};

}  // namespace ztsdk
