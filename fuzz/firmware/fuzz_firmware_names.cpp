// Names in a downloaded control package: version folder names and firmware
// file names, laid out as real folders and files. The newest version must be
// one of the folders (or the default), a repair plan that may run must name
// exactly one firmware file per role, each inside the package and of the
// allowed form, and version order must be consistent both ways.
#include "UI/main/firmwarecheck.h"

#include "platform/version.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string g_top;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A name the file system can hold: no separator, no zero byte, not "." or "..".
bool usable(const std::string &name)
{
    return !name.empty() && name.size() < 200 && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char tmpl[] = "/dev/shm/fuzz-firmware-XXXXXX";
    char fallback[] = "/tmp/fuzz-firmware-XXXXXX";
    const char *dir = mkdtemp(tmpl);
    if (dir == nullptr)
        dir = mkdtemp(fallback);
    g_top = dir;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return std::freopen("/dev/null", "w", stdout) ? 0 : 0;  // the plan prints its program
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Lines: two version names to compare, then folder names ("=" first) or
    // file names of the newest package.
    std::vector<std::string> lines;
    std::string text(reinterpret_cast<const char *>(data), size), line;
    for (size_t at = 0; at <= text.size() && lines.size() < 16;) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    while (lines.size() < 2)
        lines.emplace_back();
    const int ab = tessaro::compareVersions(lines[0], lines[1]);
    const int ba = tessaro::compareVersions(lines[1], lines[0]);
    check(ab >= -1 && ab <= 1 && ab == -ba);

    std::error_code ignored;
    const std::string base = g_top + "/control/";
    std::filesystem::remove_all(base, ignored);
    std::filesystem::create_directories(base);
    std::vector<std::string> folders, files;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '=' && usable(lines[i].substr(1)))
            folders.push_back(lines[i].substr(1));
        else if (usable(lines[i]))
            files.push_back(lines[i]);
    }
    for (const std::string &f : folders)
        std::filesystem::create_directories(base + f, ignored);
    const QString latest = getLatestVersionNumber(QString::fromStdString(base));
    bool known = latest == QLatin1String(kNoPackageVersion);
    for (const std::string &f : folders)
        known = known || latest == QString::fromStdString(f);
    check(known);
    const std::string package = base + latest.toStdString() + "/";
    std::filesystem::create_directories(package, ignored);
    for (const std::string &f : files)
        std::ofstream(package + f) << ":00000001FF\n";
    std::ofstream(package + "mcupatch") << "";

    const FirmwareRepairPlan plan = planFirmwareRepair(QString::fromStdString(base));
    if (plan.allowed()) {
        static const QRegularExpression form(
            QStringLiteral("^Tessaro3-(IAP-LDW|IAP-NA|ISP-HK|ISP-STM)-[A-Za-z0-9][A-Za-z0-9._-]*\\.hex$"));
        check(plan.arguments.size() == 5);
        check(plan.arguments[0].startsWith(plan.packageDir));
        QStringList roles;
        for (int i : {0, 2, 3, 4}) {
            const QString name = i == 0 ? plan.arguments[0].mid(plan.packageDir.size()) : plan.arguments[i];
            const auto m = form.match(name);
            check(m.hasMatch() && QFileInfo(plan.packageDir + name).isFile());
            check(!roles.contains(m.captured(1)));
            roles << m.captured(1);
        }
    }
    return 0;
}
