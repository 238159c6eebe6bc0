// The launcher's ini reader and the rules applied to its values (path rule,
// environment references, version folder names), fed arbitrary text.
#include "core/core.h"
#include "core/ini.h"
#include "core/paths.h"

#include <cstddef>
#include <array>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    core::IniFile ini;
    std::string error;
    if (ini.parse(text, error)) {
        for (const char *section : {"", "common", "startup", "env"}) {
            for (const std::string &key : ini.keys(section)) {
                auto value = ini.value(section, key);
                if (!value || value->size() > core::IniFile::kMaxValueSize)
                    continue;
                core::expandEnv(core::MakeFullPaths(*value, "/etc/zt", ':'));
                core::SplitAndMakeFullPath(*value, "/etc/zt", ';');
            }
        }
    }
    // Folder names: the pattern check and the comparison must agree and never crash.
    const size_t cut = text.find('\n');
    const std::string a = text.substr(0, cut);
    const std::string b = cut == std::string::npos ? std::string("1.0.0") : text.substr(cut + 1);
    std::string compareError;
    const int order = core::versionCompare(a, b, compareError);
    if (order < -1 || order > 1 || (!compareError.empty() && order != 0))
        __builtin_trap();
    std::array<int, 3> numbers{};
    std::string intError;
    if (core::versionInt(a, numbers, intError) && !core::isVersionName(a))
        __builtin_trap();
    core::cleanPath(a);
    core::FullDir(a);
    return 0;
}
