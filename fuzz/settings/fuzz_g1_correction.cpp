// Arbitrary print-file lines through the levelling correction: no crash, no line
// end inside a rebuilt command, and no output far longer than its line.
#include "calibration/calibrationalgorithm.h"

#include "Files/autoextrudercalfile.h"

#include "platform/timescale.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {
constexpr size_t kMaxGrowth = 64;  // "G1 " and a Z word of any float
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char tmpl[] = "/tmp/fuzz-mesh-XXXXXX";
    TOP_DIR = QString::fromLatin1(mkdtemp(tmpl));
    static tessaro::ScopedTimeScale fast(1e-4);  // the settings' 10 ms pauses
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const float heights[9] = {0.2f, -0.4f, 0.6f, 0.3f, 0.5f, 0.1f, 0.9f, 7.0f, 0.7f};
    for (int n = 1; n <= 9; ++n)
        FILESNAMESPACE::AutoExtruderCalFile()->setPoint(n, heights[n - 1]);
    // The correction reports each Z on standard output; keep the fuzzer's output readable.
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static CalibrationAlgorithm mesh = [] {
        CalibrationAlgorithm m;
        m.initCalibrationAlgorithm();
        return m;
    }();
    CalibrationAlgorithm run = mesh;
    run.initCalibrationArguement(CalibrationAlgorithm::kDefaultLayerLimit);

    const std::string text(reinterpret_cast<const char *>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        std::string out;
        run.getCalibrationPoint(line, out);
        if (out.size() > line.size() + kMaxGrowth)
            std::abort();
        if (out != line && out.find_first_of("\r\n") != std::string::npos)
            std::abort();
        start = end + 1;
    }
    return 0;
}
