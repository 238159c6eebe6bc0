// loadersim: runs the simulated board until SIGINT or SIGTERM, then writes
// its flash to a file. For demos and for tests of programs that start the
// flashers themselves.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "loadersim/loader_board.h"
#include "platform/rootpath.h"

namespace {

// The handler does nothing but set this flag; main() polls it and does the shutdown work outside
// signal context.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

void usage()
{
    std::fprintf(stderr,
                 "usage: loadersim [--root DIR] [--loader none|binary|hex] [--product-id HEX]\n"
                 "                 [--erase 43|44] [--app-base HEX] [--pace FACTOR]\n"
                 "                 [--flash-in FILE] [--flash-out FILE]\n"
                 "The root defaults to TESSARO_ROOT; the flash image starts at 0x08000000.\n");
}

}  // namespace

int main(int argc, char **argv)
{
    loadersim::BoardOptions o;
    o.root = tessaro::rootPrefix();
    std::string flashIn, flashOut;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a last argument standing alone prints the usage and ends
        // with 2, whatever it is.
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (v == nullptr) {
            usage();
            return 2;
        }
        ++i;
        // The hexadecimal options are read in base 16 with or without 0x, so "--erase 44" gives
        // 0x44, not decimal 44.
        if (a == "--root")
            o.root = v;
        else if (a == "--loader")
            o.residentLoader = std::strcmp(v, "none") == 0  ? loadersim::LoaderKind::None
                               : std::strcmp(v, "hex") == 0 ? loadersim::LoaderKind::HexText
                                                            : loadersim::LoaderKind::Binary;
        else if (a == "--product-id")
            o.productId = uint16_t(std::strtoul(v, nullptr, 16));
        else if (a == "--erase")
            o.eraseCode = uint8_t(std::strtoul(v, nullptr, 16));
        else if (a == "--app-base")
            o.appBase = uint32_t(std::strtoul(v, nullptr, 16));
        else if (a == "--pace")
            o.pace = std::strtod(v, nullptr);
        else if (a == "--flash-in")
            flashIn = v;
        else if (a == "--flash-out")
            flashOut = v;
        else {
            usage();
            return 2;
        }
    }
    if (o.root.empty() || o.root == "/") {
        // The simulator replaces the device path and writes GPIO files: never on the real system.
        std::fprintf(stderr, "loadersim: give a test root (--root or TESSARO_ROOT)\n");
        return 2;
    }
    // Installed before the board starts, so that an early signal still leads through stop() and
    // the flash file instead of killing the process.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    loadersim::LoaderBoard board(o);
    // The image goes in before start(), so the board's thread never serves the flash without it. A
    // file longer than the flash is cut, and a shorter one leaves the rest as it was.
    if (!flashIn.empty()) {
        std::ifstream in(flashIn, std::ios::binary);
        board.loadFlash(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    std::string error;
    if (!board.start(&error)) {
        std::fprintf(stderr, "loadersim: %s\n", error.c_str());
        return 1;
    }
    // A program that starts the simulator can wait for this line and take the device path from it.
    // Without the flush it would stay in the buffer when stdout is a pipe.
    std::printf("ready %s\n", board.devicePath().c_str());
    std::fflush(stdout);
    while (!g_stop)
        ::usleep(10000);
    // Joins the board's thread first, so the image copied below is final and no transfer can still
    // change it.
    board.stop();
    if (!flashOut.empty()) {
        const auto bytes = board.flash();
        std::ofstream out(flashOut, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    // One line for each boot, in order; a boot is counted when reset goes high after a low.
    for (auto m : board.boots())
        std::printf("boot %s\n", loadersim::bootModeName(m));
    return 0;
}
