#pragma once
// The launcher's ini reader: sections of "key = value" lines with %(key)s
// references. Written here because the packaged readers cut values at " ;",
// join indented lines and refuse long lines, which the launcher's files allow.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

class IniFile {
public:
    // Keys before the first section header.
    static constexpr const char *kDefaultSection = "";
    // References are replaced at most this often per value.
    static constexpr int kMaxReferenceDepth = 200;
    // A value that references grow beyond this is unreadable (a key that refers
    // to itself twice would otherwise double 200 times).
    static constexpr size_t kMaxValueSize = 64 * 1024;

    // False with a reason when the file cannot be read or a line is malformed.
    bool load(const std::string &path, std::string &error);
    bool parse(const std::string &text, std::string &error);

    bool hasSection(const std::string &section) const;
    std::vector<std::string> keys(const std::string &section) const;
    // The value with its references replaced; nothing when the key is missing
    // or the value grows too large.
    std::optional<std::string> value(const std::string &section, const std::string &key) const;

private:
    const std::string *raw(const std::string &section, const std::string &key) const;

    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

}  // namespace core
