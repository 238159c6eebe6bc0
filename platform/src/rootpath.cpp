/*
 * Maps absolute paths into the folder named by the environment and back. The variable is read on
 * each call, and without a root both directions return their input.
 */
#include "platform/rootpath.h"

#include <cstdlib>

namespace tessaro {

std::string rootPrefix()
{
    const char *env = std::getenv(kRootEnv);
    if (env == nullptr)
        return std::string();
    std::string root(env);
    // A root of "/" shrinks to "", the same as no root.
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}

std::string rootPath(const std::string &absolutePath)
{
    if (absolutePath.empty() || absolutePath[0] != '/')
        return absolutePath;
    const std::string root = rootPrefix();
    if (root.empty())
        return absolutePath;
    // Already inside the root: do not prefix twice.
    if (absolutePath.compare(0, root.size(), root) == 0 &&
        (absolutePath.size() == root.size() || absolutePath[root.size()] == '/'))
        return absolutePath;
    return root + absolutePath;
}

std::string unrootPath(const std::string &path)
{
    const std::string root = rootPrefix();
    // The slash is required: with root "/tmp/r", "/tmp/r2/x" stays whole, and so does "/tmp/r"
    // itself.
    if (!root.empty() && path.compare(0, root.size(), root) == 0 &&
        path.size() > root.size() && path[root.size()] == '/')
        return path.substr(root.size());
    return path;
}

}  // namespace tessaro
