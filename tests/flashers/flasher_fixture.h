#pragma once
// Shared set-up of the flasher tests: a private root with the board simulator
// on its serial device, firmware images made into HEX files by real tools, and
// the flashers run as processes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fixturetool.h"
#include "loadersim/loader_board.h"
#include "platform/process.h"

namespace flashertest {

namespace fs = std::filesystem;

// Time scale of the flashers' waits in these tests, and the silence scale of
// the tests of a silent loader: 2 s -> 500 ms, 5 s -> 1.25 s. The simulated
// loader answers at once, but on a machine kept busy its thread was seen to
// wait over 200 ms for a processor: a shorter wait turned that into a refused
// write.
constexpr const char *kScale = "0.25";
constexpr uint32_t kFlashBase = 0x08000000;

inline std::vector<uint8_t> randomBytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<uint8_t> v(n);
    for (auto &b : v)
        b = uint8_t(gen());
    return v;
}

inline void writeFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeText(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A firmware image as pieces at addresses; the flash it should leave behind.
struct Image {
    std::map<uint32_t, std::vector<uint8_t>> pieces;

    std::vector<uint8_t> flash(uint32_t base, size_t size, uint8_t fill = 0xFF) const
    {
        std::vector<uint8_t> f(size, fill);
        for (const auto &p : pieces)
            std::copy(p.second.begin(), p.second.end(), f.begin() + (p.first - base));
        return f;
    }
};

inline tessaro::ProcessResult run(const std::vector<std::string> &argv, const std::vector<std::string> &env = {},
                                  int timeoutMs = 120000)
{
    tessaro::ProcessOptions o;
    o.captureOutput = true;
    o.extraEnv = env;
    return tessaro::runProcess(argv, timeoutMs, o);
}

// One temporary root per test, with the simulator started on demand.
class FlasherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/flashers-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        root = m_dir + "/root";
        isp = m_dir + "/isp";
        fs::create_directories(root + "/root");
        fs::create_directories(isp);
    }

    void TearDown() override
    {
        board.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    loadersim::BoardOptions options() const
    {
        loadersim::BoardOptions o;
        o.root = root;
        return o;
    }

    void startBoard(const loadersim::BoardOptions &o)
    {
        board = std::make_unique<loadersim::LoaderBoard>(o);
        std::string error;
        ASSERT_TRUE(board->start(&error)) << error;
    }

    std::vector<std::string> env() const
    {
        return {"TESSARO_ROOT=" + root, std::string("TESSARO_TIME_SCALE=") + kScale,
                std::string("TESSARO_SILENCE_SCALE=") + silenceScale};
    }
    // The flashers' waits for the loaders' answers judge them by their
    // silence: at their real length, unless a test of a silent loader sets
    // this (kScale) so that its waits take a quarter.
    const char *silenceScale = "1";

    // Builds a HEX file from the image with objcopy (one piece) or srec_cat
    // (several), as the firmware's build would.
    void makeHex(const Image &image, const std::string &hexPath)
    {
        std::vector<std::string> argv;
        int n = 0;
        for (const auto &p : image.pieces) {
            const std::string bin = m_dir + "/piece" + std::to_string(n++) + ".bin";
            writeFile(bin, p.second);
            if (image.pieces.size() == 1) {
                char addr[16];
                std::snprintf(addr, sizeof addr, "0x%08X", p.first);
                argv = {"objcopy", "-I", "binary", "-O", "ihex", "--change-addresses", addr, bin, hexPath};
            } else {
                if (argv.empty())
                    argv.push_back("srec_cat");
                argv.insert(argv.end(), {bin, "-Binary", "-offset", std::to_string(p.first)});
            }
        }
        if (image.pieces.size() > 1)
            argv.insert(argv.end(), {"-o", hexPath, "-Intel"});
        const testsupport::ToolRun r = testsupport::runTool(argv);
        ASSERT_TRUE(r.ok()) << r.failure;
    }

    std::string path(const std::string &name) const { return isp + "/" + name; }

    std::string root, isp;
    std::unique_ptr<loadersim::LoaderBoard> board;

private:
    std::string m_dir;
};

inline std::string bin(const char *var)
{
    const char *p = std::getenv(var);
    return p != nullptr ? p : "";
}

inline std::vector<loadersim::BootMode> modes(std::initializer_list<loadersim::BootMode> l) { return l; }

}  // namespace flashertest
