/*
 * Reads ini text into a map of sections and answers lookups with the %(name)s references filled
 * in. Loading reads the whole file and hands it to the parser, which replaces everything held
 * before. Values are stored as written and references are resolved anew at each lookup, so a key
 * may refer to one that stands later in the file. Lookups change nothing.
 */
#include "ini.h"

#include <fstream>
#include <sstream>

namespace core {
namespace {

const char kBlanks[] = " \t\r\n\v\f";
const char kUtf8Bom[] = "\xEF\xBB\xBF";

std::string trim(const std::string &s)
{
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Finds the first "%(name)s" from pos; returns its start or npos, and the name.
size_t findReference(const std::string &value, std::string &name, size_t &length)
{
    // For "x%(ab)s" the start is 1, the name "ab" and the length 6, closing "s" included. An empty
    // name or another letter after ")" is no reference, and the search goes on behind that "%".
    size_t at = value.find("%(");
    while (at != std::string::npos) {
        const size_t close = value.find(')', at + 2);
        if (close == std::string::npos)
            return std::string::npos;
        if (close > at + 2 && close + 1 < value.size() && value[close + 1] == 's') {
            name = value.substr(at + 2, close - at - 2);
            length = close + 2 - at;
            return at;
        }
        at = value.find("%(", at + 1);
    }
    return std::string::npos;
}

}  // namespace

bool IniFile::load(const std::string &path, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return parse(text.str(), error);
}

bool IniFile::parse(const std::string &textIn, std::string &error)
{
    m_sections.clear();
    std::string text = textIn;
    // Left in place, the mark would become part of the first line and hide a section header or
    // comment sign there.
    if (text.compare(0, 3, kUtf8Bom) == 0)
        text.erase(0, 3);
    std::string section = kDefaultSection;
    // Created up front, so the default section exists even for empty text.
    m_sections[section];
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        // A header that comes again adds to the earlier section. Blanks inside the brackets stay
        // part of the name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            m_sections[section];
            continue;
        }
        const size_t sep = line.find_first_of("=:");
        if (sep == std::string::npos) {
            error = "line " + std::to_string(number) + ": key without value: " + line;
            m_sections.clear();
            return false;
        }
        // A repeated key keeps its last value.
        m_sections[section][trim(line.substr(0, sep))] = trim(line.substr(sep + 1));
    }
    return true;
}

bool IniFile::hasSection(const std::string &section) const
{
    return m_sections.count(section) != 0;
}

std::vector<std::string> IniFile::keys(const std::string &section) const
{
    std::vector<std::string> out;
    auto it = m_sections.find(section);
    if (it != m_sections.end())
        for (const auto &kv : it->second)
            out.push_back(kv.first);
    return out;
}

// The pointer leads into the map, so it holds only until the next parse.
const std::string *IniFile::raw(const std::string &section, const std::string &key) const
{
    auto s = m_sections.find(section);
    if (s == m_sections.end())
        return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

std::optional<std::string> IniFile::value(const std::string &section, const std::string &key) const
{
    const std::string *found = raw(section, key);
    if (found == nullptr)
        return std::nullopt;
    std::string value = *found;
    // Each pass replaces one reference, wherever it occurs in the value; inserted text is searched
    // in the next pass. After the last pass a reference still left stays as text.
    for (int depth = 0; depth < kMaxReferenceDepth; ++depth) {
        std::string name;
        size_t length = 0;
        const size_t at = findReference(value, name, length);
        if (at == std::string::npos)
            break;
        const std::string reference = value.substr(at, length);
        // The default section wins over the key's own section; a name found in neither becomes
        // empty text.
        const std::string *target = raw(kDefaultSection, name);
        if (target == nullptr)
            target = raw(section, name);
        const std::string replacement = target ? *target : std::string();
        std::string replaced;
        size_t from = 0;
        for (size_t hit = value.find(reference); hit != std::string::npos; hit = value.find(reference, from)) {
            replaced.append(value, from, hit - from);
            replaced += replacement;
            from = hit + reference.size();
            // With "a = %(a)s%(a)s" the 10 characters double each pass and exceed the limit of
            // 65536 in the 13th, at 81920.
            if (replaced.size() > kMaxValueSize)
                return std::nullopt;
        }
        replaced.append(value, from, std::string::npos);
        if (replaced.size() > kMaxValueSize)
            return std::nullopt;
        value.swap(replaced);
    }
    return value;
}

}  // namespace core
