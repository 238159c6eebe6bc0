#include "src/Mutex.h"

namespace ztsdk {

Mutex::Mutex() { pthread_mutex_init(&m_mutex, nullptr); }

Mutex::~Mutex() { pthread_mutex_destroy(&m_mutex); }

void Mutex::lock() { pthread_mutex_lock(&m_mutex); }

bool Mutex::tryLock() { return pthread_mutex_trylock(&m_mutex) == 0; }

int Mutex::unlock() { return pthread_mutex_unlock(&m_mutex); }

}  // namespace ztsdk
