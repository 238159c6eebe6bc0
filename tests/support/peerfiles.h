#pragma once
// Files a running test peer reads on every request (its answer modes, the
// answers themselves, served jobs). The peer may read at any moment, so a file
// is never seen truncated or half written: the new content goes to a hidden
// name beside it and takes the file's name in one rename.
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

inline bool replaceFile(const std::string &path, const std::string &content)
{
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string tmp = dir + "/." + base + ".next-" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush())
            return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace testsupport
