#pragma once
// A scanner device for tests: a FIFO in the test root that the test writes
// native input records into. It can pretend to report no key events.
#include "UI/info/inputdevice.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct FakeDeviceState {
    bool hasKeys = true;
    std::atomic<int> ledRecords{0};
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};
};

class FakeInputDevice : public InputEventDevice {
public:
    explicit FakeInputDevice(FakeDeviceState &state) : m_state(state) {}
    ~FakeInputDevice() override { close(); }
    int open(const std::string &path) override
    {
        // Read-write, so the reader never sees the end of the file between writes.
        m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0)
            return -errno;
        ++m_state.opened;
        if (!m_state.hasKeys) {
            close();
            return -EINVAL;
        }
        return 0;
    }
    int switchLedsOff() override
    {
        m_state.ledRecords += 15;
        return 0;
    }
    int fd() const override { return m_fd; }
    void close() override
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            ++m_state.closed;
        }
        m_fd = -1;
    }

private:
    FakeDeviceState &m_state;
    int m_fd = -1;
};

// Key records as a scanner sends them.
inline input_event keyRecord(int code, int value)
{
    input_event e;
    std::memset(&e, 0, sizeof e);
    e.type = EV_KEY;
    e.code = static_cast<__u16>(code);
    e.value = value;
    return e;
}

// Press and release of each key.
inline std::vector<input_event> typed(std::initializer_list<int> codes)
{
    std::vector<input_event> out;
    for (int c : codes) {
        out.push_back(keyRecord(c, 1));
        out.push_back(keyRecord(c, 0));
    }
    return out;
}

// Writes the records into the FIFO, split at an odd byte so the reader must
// join records across reads.
inline void feed(const std::string &fifo, const std::vector<input_event> &records)
{
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    const char *bytes = reinterpret_cast<const char *>(records.data());
    const size_t total = records.size() * sizeof(input_event);
    const size_t first = total > 7 ? 7 : total;
    (void)!::write(fd, bytes, first);
    ::usleep(2000);
    (void)!::write(fd, bytes + first, total - first);
    ::close(fd);
}
