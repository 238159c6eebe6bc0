// The numeric settings files and the language file with arbitrary content:
// the readers must give finite numbers in their ranges, a counter added to
// must read back as a number again, and the language key must stay one line.
#include "Files/autoextrudercalfile.h"
#include "Files/counterfile.h"
#include "Files/extrudercalfile.h"
#include "Files/filamentCumulative.h"
#include "Files/langconffile.h"
#include "Files/nozzletempdifferentfile.h"
#include "Files/printtotalminutesfile.h"
#include "Files/selectExtruderFile.h"

#include "platform/timescale.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
std::string g_top;

void put(const char *name, const uint8_t *data, size_t size)
{
    std::ofstream(g_top + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char tmpl[] = "/dev/shm/fuzz-numbers-XXXXXX";
    char fallback[] = "/tmp/fuzz-numbers-XXXXXX";
    const char *dir = mkdtemp(tmpl);
    if (dir == nullptr)
        dir = mkdtemp(fallback);
    g_top = dir;
    TOP_DIR = QString::fromStdString(g_top);
    static tessaro::ScopedTimeScale fast(1e-4);  // the settings' 10 ms pauses
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    using namespace FILESNAMESPACE;
    ExtruderCalFile();
    AutoExtruderCalFile();
    NozzleTempDifferentFile();
    FilamentCumutive();
    PrintTotalMinutes();
    SelectExtruderFile();
    LangConfFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace FILESNAMESPACE;
    for (const char *name : {"extruder-calibration", "auto-calibration", "nozzle-tempdifferent",
                             "filament-cumulative", "print-total-minutes", "select-extruder", "language-config"})
        put(name, data, size);

    check(std::isfinite(ExtruderCalFile()->getExtruderCal()));
    for (int n = 1; n <= 9; ++n)
        check(std::isfinite(AutoExtruderCalFile()->getPoint(n)));
    NozzleTempDifferentFile()->getNozzleTempDifferent();
    SelectExtruderFile()->getSelectExtruderFile();
    SelectExtruderFile()->getSelectExtruderTemp();
    const QString key = LangConfFile()->getLangConf().trimmed();
    check(!key.contains(QLatin1Char('\n')));

    const int before = FilamentCumutive()->getFilamentCumutive();
    PrintTotalMinutes()->getPrintTotalMinutes();
    // Now and then the setter adds to what was read; the total must read back.
    if (size > 0 && (data[0] & 7) == 0) {
        const int amount = static_cast<int>(data[0] >> 3) * 1000;
        FilamentCumutive()->setFilamentCumutive(amount);
        const int after = FilamentCumutive()->getFilamentCumutive();
        check(after >= before && (after == before + amount || after == INT32_MAX));
    }
    return 0;
}
