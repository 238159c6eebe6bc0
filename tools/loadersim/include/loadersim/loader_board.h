#pragma once
// A simulated motion board as its two loaders see it: one chip with one flash,
// a serial line (a pseudo-terminal linked at <root>/dev/ttyS1) and the reset
// (19), boot-select (39) and update-flag (41) lines in the root's sysfs tree.
// When reset is released the chip starts its ROM bootloader if 39 is high,
// else its resident loader if one is present and 41 is low, else its firmware,
// which ignores both loader protocols.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loadersim/flash.h"
#include "loadersim/protocols.h"

namespace loadersim {

enum class BootMode { Reset, Firmware, RomBootloader, ResidentLoader };
const char *bootModeName(BootMode mode);

enum class LoaderKind { None, Binary, HexText };

struct BoardOptions {
    std::string root;                       // folder tree the flashers see as "/"
    std::string device = "/dev/ttyS1";
    uint32_t flashBase = 0x08000000;
    size_t flashSize = 512 * 1024;
    uint32_t appBase = 0x08008000;          // where the resident loader writes
    LoaderKind residentLoader = LoaderKind::Binary;
    uint16_t productId = 0x0414;            // 0x0410: an HK chip
    uint8_t eraseCode = 0x44;               // 0x43 classic erase, 0x44 extended erase
    RomFaults romFaults;
    LoaderFaults loaderFaults;
    // Wire pacing: 0 answers at once; 1 paces every byte both ways at the
    // baud rate (11 bits a byte for 8E1); other values scale that time.
    double pace = 0.0;
    int baud = 115200;
    int bitsPerByte = 11;
    bool emulateGpioExport = true;          // act as the kernel on export/unexport
};

class LoaderBoard {
public:
    explicit LoaderBoard(BoardOptions options);
    ~LoaderBoard();
    LoaderBoard(const LoaderBoard &) = delete;
    LoaderBoard &operator=(const LoaderBoard &) = delete;

    bool start(std::string *errorText = nullptr);
    void stop();

    std::vector<uint8_t> flash() const;
    void loadFlash(const std::vector<uint8_t> &bytes);
    uint32_t flashBase() const { return m_options.flashBase; }

    BootMode mode() const;
    std::vector<BootMode> boots() const;  // the mode entered at each reset release
    int lineLevel(unsigned line) const;
    bool lineExported(unsigned line) const;
    uint64_t bytesIn() const { return m_bytesIn; }
    uint64_t bytesOut() const { return m_bytesOut; }
    // When the board first answered (the end of the connect phase), if it has.
    std::chrono::steady_clock::time_point firstAnswerAt() const;
    std::string devicePath() const;

private:
    struct Impl;
    void run();
    // Takes in the values written to the lines, in order (m_mutex held).
    void takeLineWrites() const;
    // A value written to the reset line: low holds the chip, the release boots it.
    void resetLineWritten(int level) const;

    BoardOptions m_options;
    std::unique_ptr<Impl> m_impl;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_bytesIn{0};
    std::atomic<uint64_t> m_bytesOut{0};
    mutable std::mutex m_mutex;
};

}  // namespace loadersim
