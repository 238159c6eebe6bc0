// Keyed settings files with arbitrary content: the getters must not crash or return
// more than the file holds, and a setter must leave exactly one line per position.
#include "Files/polarconfigsavefile.h"
#include "Files/serialnofile.h"
#include "Files/wifiswitchfile.h"

#include "platform/timescale.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
std::string g_top;

void put(const char *name, const uint8_t *data, size_t size)
{
    std::ofstream(g_top + "/" + name, std::ios::binary).write(reinterpret_cast<const char *>(data),
                                                              static_cast<std::streamsize>(size));
}

std::string get(const char *name)
{
    std::ifstream in(g_top + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed folder: the setters' syncs stay cheap.
    char tmpl[] = "/dev/shm/fuzz-settings-XXXXXX";
    char fallback[] = "/tmp/fuzz-settings-XXXXXX";
    const char *dir = mkdtemp(tmpl);
    if (dir == nullptr)
        dir = mkdtemp(fallback);
    g_top = dir;
    TOP_DIR = QString::fromStdString(g_top);
    static tessaro::ScopedTimeScale fast(1e-4);  // the settings' 10 ms pauses
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Made here, so their default files do not replace the first input.
    FILESNAMESPACE::SerialNoFile();
    FILESNAMESPACE::WIFISwitchFile();
    FILESNAMESPACE::PolarConfigSaveFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace FILESNAMESPACE;
    const qsizetype limit = static_cast<qsizetype>(size);
    put("serial-number", data, size);
    put("wifi-switch", data, size);
    put("polar-config", data, size);

    CSerialNoFile *serial = SerialNoFile();
    check(serial->getSerialNo().size() <= std::max<qsizetype>(limit, 6));
    check(serial->getPrintName().size() <= std::max<qsizetype>(limit, 13));
    CWIFISwitchFile *wifi = WIFISwitchFile();
    for (const QString &v : {wifi->getWIFISwitch(), wifi->getHotspotSwitch(), wifi->getEthetnetSwitch()})
        check(v.size() <= limit && !v.contains(QLatin1Char('\n')));
    CPolarConfigSaveFile *polar = PolarConfigSaveFile();
    check(polar->getPolarSerialNo().size() <= limit);

    // Now and then a setter, with the input's first bytes as the value.
    if (size > 0 && (data[0] & 7) == 0) {
        const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1,
                                                static_cast<int>(std::min<size_t>(size - 1, 40)));
        const std::string before = get("polar-config");
        polar->setPolarAccount(value);
        const std::string after = get("polar-config");
        if (after != before) {
            size_t lines = 0;
            for (char c : after)
                lines += c == '\n';
            check(lines == 4);
            check(polar->getPolarAccount() == value.trimmed().section(QLatin1Char(':'), 0, 0).trimmed() ||
                  value.contains(QChar(0)));
        }
    }
    return 0;
}
