#pragma once
// The Linux input-event device of a barcode scanner in keyboard mode. Records
// are the native `struct input_event` of the build; nothing here assumes its
// size. Tests replace the device with a fake fed through a pipe.
#include <linux/input.h>

#include <functional>
#include <memory>
#include <string>

class InputEventDevice {
public:
    virtual ~InputEventDevice() = default;
    // Opens the device for reading and writing and checks that it reports key
    // events. 0, or a negative system error number (-EINVAL: no key events).
    virtual int open(const std::string &path) = 0;
    // Switches LEDs 0 to 14 off with one EV_LED record each. 0 or -errno.
    virtual int switchLedsOff() = 0;
    // The descriptor to poll and read, -1 when closed.
    virtual int fd() const = 0;
    virtual void close() = 0;

    // The device the scanner page opens; the real one unless a test installed
    // another maker.
    static std::unique_ptr<InputEventDevice> make();
    static std::function<std::unique_ptr<InputEventDevice>()> maker;
};

// The evdev device node.
class EvdevInputDevice : public InputEventDevice {
public:
    ~EvdevInputDevice() override { close(); }
    int open(const std::string &path) override;
    int switchLedsOff() override;
    int fd() const override { return m_fd; }
    void close() override;

private:
    int m_fd = -1;
};

// Assembles whole records from reads that may end anywhere inside one.
class InputRecordReader {
public:
    // Appends bytes and calls `onRecord` for every record completed by them.
    void feed(const char *bytes, size_t length, const std::function<void(const input_event &)> &onRecord);

private:
    unsigned char m_partial[sizeof(input_event)] = {};
    size_t m_have = 0;
};
