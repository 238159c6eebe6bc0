/*
 * Keeps track of freshly installed version folders until they are confirmed, and puts back the
 * earlier state when they are not. An install leaves a small mark file inside the version's
 * folder; confirming deletes it, and a folder that still carries it can be listed and undone. The
 * mark's text chooses the way back: swap with the temporary folder that holds the replaced files,
 * or move a wholly new folder aside.
 */
#include "platform/versionfolders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaro {

namespace {

constexpr char kReplaced[] = "replaced";
constexpr char kNew[] = "new";

std::string markPath(const std::string &folder) { return folder + "/" + kUnconfirmedInstallMark; }

bool isFolder(const std::string &path)
{
    struct stat st {};
    // lstat does not follow links, so a link to a folder does not count as one.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The mark's text; false when there is none.
bool readMark(const std::string &folder, std::string &text)
{
    const int fd = ::open(markPath(folder).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[32];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    text.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return true;
}

}  // namespace

// Swaps both names in one step, so neither is missing at any moment; both must exist on the same
// file system.
bool exchangeFolders(const std::string &a, const std::string &b)
{
    // The system call itself: not every C library of the printer's images wraps it.
#ifndef RENAME_EXCHANGE
    constexpr unsigned kRenameExchange = 1u << 1;
#else
    constexpr unsigned kRenameExchange = RENAME_EXCHANGE;
#endif
    return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), kRenameExchange) == 0;
}

bool markUnconfirmedInstall(const std::string &folder, bool replaced)
{
    const std::string path = markPath(folder);
    // A file of that name from the package itself is replaced, never written through.
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char *text = replaced ? kReplaced : kNew;
    const size_t size = std::strlen(text);
    // The mark counts only when written in full and flushed; the later sync also covers its folder
    // entry.
    const bool ok = ::write(fd, text, size) == static_cast<ssize_t>(size) && ::fsync(fd) == 0;
    ::close(fd);
    ::sync();
    return ok;
}

bool confirmInstall(const std::string &folder)
{
    // A mark that is already absent counts as confirmed, so confirming twice succeeds.
    const bool gone = ::unlink(markPath(folder).c_str()) == 0 || errno == ENOENT;
    ::sync();
    return gone;
}

std::vector<std::string> unconfirmedInstalls(const std::string &packageDir)
{
    std::vector<std::string> found;
    DIR *dir = ::opendir(packageDir.c_str());
    if (dir == nullptr)
        return found;
    while (struct dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == kInstallTempFolder)
            continue;
        const std::string folder = packageDir + "/" + name;
        std::string text;
        if (isFolder(folder) && readMark(folder, text))
            found.push_back(name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

bool undoUnconfirmedInstall(const std::string &packageDir, const std::string &version, std::string &error)
{
    const std::string folder = packageDir + "/" + version;
    const std::string temp = packageDir + "/" + kInstallTempFolder;
    std::string text;
    if (!isFolder(folder) || !readMark(folder, text))
        return true;  // confirmed, or already put back
    // The length leaves out the closing NUL, so the first 8 characters are compared.
    if (text.compare(0, sizeof kReplaced - 1, kReplaced) == 0) {
        if (!isFolder(temp)) {
            error = "the files that " + folder + " replaced are gone";
            return false;
        }
        // The mark moves with the unconfirmed files into the temporary folder, so a repeated call
        // normally finds no mark and returns true.
        if (!exchangeFolders(temp, folder)) {
            error = "cannot swap " + temp + " and " + folder + ": " + std::strerror(errno);
            return false;
        }
    } else {
        // Moved aside whole: the version's name never holds a half-removed folder.
        std::error_code ignored;
        // rename cannot replace a folder that has contents, so the temporary one is cleared first;
        // if that fails, the rename reports it.
        std::filesystem::remove_all(temp, ignored);
        if (::rename(folder.c_str(), temp.c_str()) != 0) {
            error = "cannot move " + folder + " aside: " + std::strerror(errno);
            return false;
        }
    }
    ::sync();
    return true;
}

}  // namespace tessaro
