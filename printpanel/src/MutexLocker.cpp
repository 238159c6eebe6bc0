#include "src/Mutex.h"

#include "src/SdkLog.h"

#include <cstdlib>

namespace ztsdk {

MutexLocker::MutexLocker(Mutex *mutex) : m_mutex(mutex)
{
    // A locker without a mutex is a programming error; stop here in every build.
    if (m_mutex == nullptr) {
        ZTSDK_LOG("assertion \"m_mutex\" failed");
        std::abort();
    }
    m_mutex->lock();
    m_held = true;
}

MutexLocker::~MutexLocker()
{
    if (m_held)
        m_mutex->unlock();
}

void MutexLocker::relock()
{
    if (m_mutex == nullptr || m_held)
        return;
    m_mutex->lock();
    m_held = true;
}

int MutexLocker::unlock()
{
    if (m_mutex == nullptr || !m_held)
        return 0;
    m_held = false;
    return m_mutex->unlock();
}

}  // namespace ztsdk
