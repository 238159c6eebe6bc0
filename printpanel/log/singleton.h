#pragma once
// A process-wide holder: the first user makes the object, the holder deletes it at exit.
#include <memory>
#include <mutex>

template <class T>
class Singleton {
public:
    static T *getInstance()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_instance)
            m_instance.reset(new T());
        return m_instance.get();
    }

private:
    static inline std::unique_ptr<T> m_instance;
    static inline std::mutex m_mutex;
};
