/*
 * Opens an evdev node, switches its LEDs off and rebuilds whole input_event records from raw
 * reads. open() must succeed before switchLedsOff(), which writes to the descriptor it sets.
 * Whoever polls and reads that descriptor passes the bytes on to feed().
 */
#include "UI/info/inputdevice.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

std::function<std::unique_ptr<InputEventDevice>()> InputEventDevice::maker;

std::unique_ptr<InputEventDevice> InputEventDevice::make()
{
    if (maker)
        return maker();
    return std::make_unique<EvdevInputDevice>();
}

int EvdevInputDevice::open(const std::string &path)
{
    // Opening again drops the earlier descriptor instead of leaking it.
    close();
    m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0)
        return -errno;
    // For event type 0 the ioctl returns a mask of the supported event types; EV_KEY is 1, so the
    // bit of value 2 must be set.
    unsigned long types = 0;
    if (::ioctl(m_fd, EVIOCGBIT(0, sizeof types), &types) < 0 || (types & (1UL << EV_KEY)) == 0) {
        close();
        return -EINVAL;
    }
    return 0;
}

int EvdevInputDevice::switchLedsOff()
{
    for (int led = 0; led <= 14; ++led) {
        input_event record;
        std::memset(&record, 0, sizeof record);
        record.input_event_sec = ::time(nullptr);
        record.type = EV_LED;
        record.code = static_cast<__u16>(led);
        record.value = 0;
        if (::write(m_fd, &record, sizeof record) != static_cast<ssize_t>(sizeof record))
            return errno != 0 ? -errno : -EIO;
    }
    return 0;
}

void EvdevInputDevice::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void InputRecordReader::feed(const char *bytes, size_t length,
                             const std::function<void(const input_event &)> &onRecord)
{
    while (length > 0) {
        // With half a record held, at most the other half is taken; surplus bytes wait for the
        // next turn of the loop.
        const size_t take = std::min(length, sizeof m_partial - m_have);
        std::memcpy(m_partial + m_have, bytes, take);
        m_have += take;
        bytes += take;
        length -= take;
        if (m_have == sizeof m_partial) {
            input_event record;
            std::memcpy(&record, m_partial, sizeof record);
            m_have = 0;
            onRecord(record);
        }
    }
}
