#pragma once
// A private folder tree for launcher tests: package folders, small scripts that
// play the application, ini files, and helpers to read what they left behind.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace launchertest {

namespace fs = std::filesystem;

class TempTree {
public:
    TempTree()
    {
        std::string pattern = (fs::temp_directory_path() / "ztstartup-XXXXXX").string();
        if (::mkdtemp(&pattern[0]) != nullptr)
            m_root = pattern;
    }
    ~TempTree()
    {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;

    const std::string &root() const { return m_root; }
    std::string path(const std::string &relative) const { return m_root + "/" + relative; }

    void mkdir(const std::string &relative) const { fs::create_directories(path(relative)); }

    void write(const std::string &relative, const std::string &text, mode_t mode = 0644) const
    {
        fs::create_directories(fs::path(path(relative)).parent_path());
        std::ofstream(path(relative), std::ios::binary | std::ios::trunc) << text;
        ::chmod(path(relative).c_str(), mode);
    }

    // An executable shell script that plays the application or a before-run program.
    void script(const std::string &relative, const std::string &body) const
    {
        write(relative, "#!/bin/sh\n" + body + "\n", 0755);
    }

    std::string read(const std::string &relative) const
    {
        std::ifstream in(path(relative), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    bool exists(const std::string &relative) const { return fs::exists(fs::symlink_status(path(relative))); }

private:
    std::string m_root;
};

inline std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Position of the first line holding needle at or after from; -1 when none.
inline int findLine(const std::vector<std::string> &all, const std::string &needle, int from = 0)
{
    for (int i = from; i < static_cast<int>(all.size()); ++i)
        if (all[i].find(needle) != std::string::npos)
            return i;
    return -1;
}

}  // namespace launchertest
