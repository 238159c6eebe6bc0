#pragma once
// A plain (non-recursive) POSIX mutex and its scoped lock, shared by the LAN
// server, the discovery responder and the screens that guard short sections.
#include <pthread.h>

namespace ztsdk {

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex &) = delete;
    Mutex &operator=(const Mutex &) = delete;

    void lock();
    bool tryLock();
    int unlock();
    pthread_mutex_t *threadMutex() { return &m_mutex; }

private:
    pthread_mutex_t m_mutex;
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
