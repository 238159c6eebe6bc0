/*
 * Hands locking to the wrapped std::mutex; unlock() always returns 0.
 */
#include "src/Mutex.h"

namespace ztsdk {

void Mutex::lock() { m_mutex.lock(); }

bool Mutex::tryLock() { return m_mutex.try_lock(); }

int Mutex::unlock()
{
    m_mutex.unlock();
    return 0;
}

}  // namespace ztsdk
