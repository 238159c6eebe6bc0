// Flashes a 256 KiB image through each loader simulator and prints:
//  - paced: the simulator holds every byte, both ways, for its time on a
//    115200-baud 8E1 wire (11 bits); the run's total time is set against the
//    wire time of all bytes exchanged (commands, acknowledgements, read-back);
//  - instant: the simulator answers at once; bytes per second of the image.
// The paced runs take about two and a half minutes at the real wire rate;
// --scale 0.25 shortens them (the flashers' own waits are scaled alike), at the
// price of fixed costs (process start, minimum reset pulse) weighing more.
// Usage: bench_flashers [--scale S] [--size BYTES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "loadersim/loader_board.h"
#include "platform/process.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBaud = 115200;
constexpr int kBitsPerByte = 11;  // start, 8 data, parity, stop
constexpr uint32_t kFlashBase = 0x08000000;
constexpr uint32_t kAppBase = 0x08008000;

struct Path {
    const char *name;
    loadersim::LoaderKind loader;
};

// The waits each protocol requires, before the time scale (the flashers' own
// constants): a reset is two 200 ms pulse halves (never under 30 ms each when
// scaled) and every run resets the board at its start and again at its end.
// romloader adds the 2 ms boot-select settle; mcupatch the 1 s update-flag
// settle before its reset and, in the hex-text form, the two binary sync
// tries that each wait out their 5 s read time-out before the text sync.
double requiredWaits(loadersim::LoaderKind loader, double scale)
{
    const double pulse = std::max(0.2 * scale, 0.03);
    const double resets = 2 * (2 * pulse);
    switch (loader) {
    case loadersim::LoaderKind::None:
        return resets + 0.002;
    case loadersim::LoaderKind::Binary:
        return resets + 1.0 * scale;
    case loadersim::LoaderKind::HexText:
        return resets + 1.0 * scale + 2 * 5.0 * scale;
    }
    return resets;
}

struct Result {
    bool ok = false;
    double seconds = 0;
    double connectSeconds = 0;  // start until the board's first answer
    uint64_t wireBytes = 0;
};

Result flash(const std::string &dir, const Path &p, double pace, const std::string &hex)
{
    const std::string root = dir + "/root";
    fs::create_directories(root + "/root");
    loadersim::BoardOptions o;
    o.root = root;
    o.flashSize = 512 * 1024;
    o.appBase = kAppBase;
    o.residentLoader = p.loader;
    o.pace = pace;
    loadersim::LoaderBoard board(o);
    std::string error;
    if (!board.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return {};
    }
    const double scale = pace > 0 ? pace : 0.05;
    tessaro::ProcessOptions po;
    po.captureOutput = true;
    po.extraEnv = {"TESSARO_ROOT=" + root, "TESSARO_TIME_SCALE=" + std::to_string(scale)};
    std::vector<std::string> argv;
    if (p.loader == loadersim::LoaderKind::None)
        argv = {ROMLOADER_PATH, dir, "image.hex", "image.hex"};
    else
        argv = {MCUPATCH_PATH, hex, dir, "none.hex", "none.hex", "image.hex"};
    const auto t0 = Clock::now();
    const auto r = tessaro::runProcess(argv, 30 * 60 * 1000, po);
    Result res;
    res.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    res.ok = r.ok();
    res.wireBytes = board.bytesIn() + board.bytesOut();
    res.connectSeconds = std::chrono::duration<double>(board.firstAnswerAt() - t0).count();
    if (!res.ok)
        std::fprintf(stderr, "%s failed:\n%s\n", argv[0].c_str(), r.output.c_str());
    return res;
}

}  // namespace

int main(int argc, char **argv)
{
    double scale = 1.0;
    size_t size = 256 * 1024;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--scale")
            scale = std::atof(argv[i + 1]);
        else if (std::string(argv[i]) == "--size")
            size = size_t(std::atol(argv[i + 1]));
    }
    char tmpl[] = "/tmp/bench-flashers-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr)
        return 1;
    const std::string dir = tmpl;

    std::vector<uint8_t> image(size);
    std::mt19937 gen(1);
    for (auto &b : image)
        b = uint8_t(gen());
    std::ofstream(dir + "/image.bin", std::ios::binary)
        .write(reinterpret_cast<const char *>(image.data()), std::streamsize(image.size()));

    const Path paths[] = {{"romloader (ROM bootloader)", loadersim::LoaderKind::None},
                          {"mcupatch (binary packets)", loadersim::LoaderKind::Binary},
                          {"mcupatch (hex-text packets)", loadersim::LoaderKind::HexText}};
    std::printf("image %zu bytes; wire 115200 baud 8E1 (%d bits a byte); paced at time scale %.3g\n", size,
                kBitsPerByte, scale);
    std::printf("%-30s %10s %10s %10s %7s %9s %7s %7s %7s %14s\n", "path", "bytes", "wire s", "total s", "ratio",
                "connect s", "ratio*", "waits s", "ratio-w", "instant B/s");
    for (const Path &p : paths) {
        const bool rom = p.loader == loadersim::LoaderKind::None;
        char addr[16];
        std::snprintf(addr, sizeof addr, "0x%08X", rom ? kFlashBase : kAppBase);
        const std::string hex = dir + "/image.hex";
        tessaro::runProcess({"objcopy", "-I", "binary", "-O", "ihex", "--change-addresses", addr,
                             dir + "/image.bin", hex}, 60000);
        fs::remove_all(dir + "/root");
        const Result paced = flash(dir, p, scale, hex);
        fs::remove_all(dir + "/root");
        const Result instant = flash(dir, p, 0.0, hex);
        const double wire = double(paced.wireBytes) * kBitsPerByte / kBaud * scale;
        const double waits = requiredWaits(p.loader, scale);
        std::printf("%-30s %10llu %10.2f %10.2f %7.3f %9.2f %7.3f %7.2f %7.3f %14.0f%s\n", p.name,
                    (unsigned long long)paced.wireBytes, wire, paced.seconds, paced.seconds / wire,
                    paced.connectSeconds, (paced.seconds - paced.connectSeconds) / wire, waits,
                    (paced.seconds - waits) / wire, double(size) / instant.seconds,
                    paced.ok && instant.ok ? "" : "  (run failed)");
    }
    std::printf("ratio = total time / wire time of all bytes both ways (target at most 1.15)\n");
    std::printf("ratio* = the same from the board's first answer on: without the reset pulses, the\n"
                "update-flag wait and, in the hex-text form, the two 5 s binary sync time-outs\n");
    std::printf("waits = what the protocol requires, scaled: two resets (start and end) of two 0.2 s\n"
                "pulse halves each; romloader 2 ms boot-select settle; mcupatch 1 s update-flag settle;\n"
                "hex-text form also two binary sync tries of 5 s each. ratio-w = (total - waits) / wire,\n"
                "the figure held to at most 1.15\n");
    fs::remove_all(dir);
    return 0;
}
