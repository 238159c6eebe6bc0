/*
 * Parses versions of exactly three dot-separated numbers and orders two such texts number by
 * number, so 1.10.0 ranks above 1.9.0.
 */
#include "platform/version.h"

#include <cerrno>
#include <cstdlib>

namespace tessaro {

std::optional<Version> parseVersion(const std::string &text)
{
    Version v{};
    size_t pos = 0;
    for (int part = 0; part < 3; ++part) {
        size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        // Nine digits at most keep the value within 32 bits.
        if (pos == start || pos - start > 9)
            return std::nullopt;
        v[part] = std::strtoul(text.substr(start, pos - start).c_str(), nullptr, 10);
        if (part < 2) {
            if (pos >= text.size() || text[pos] != '.')
                return std::nullopt;
            ++pos;
        }
    }
    if (pos != text.size())
        return std::nullopt;
    return v;
}

int compareVersions(const std::string &a, const std::string &b)
{
    auto va = parseVersion(a);
    auto vb = parseVersion(b);
    // Text that does not parse ranks below a version that does, and two such texts compare equal.
    if (!va || !vb)
        return (va ? 1 : 0) - (vb ? 1 : 0);
    for (int i = 0; i < 3; ++i)
        if ((*va)[i] != (*vb)[i])
            return (*va)[i] < (*vb)[i] ? -1 : 1;
    return 0;
}

}  // namespace tessaro
