// The update package reader unpacks whatever tar the server sent, gzip-
// compressed here so the input reaches the tar reader (a plain file is
// refused before it): it must never write beside its target folder, and
// every archive it accepts or refuses leaves a folder that can be removed.
// The "md5sum.list" check then reads what was unpacked.
#include "UpdateManager/packagearchive.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

std::string g_work;  // this process's folder: the input file and the target below it

bool onlyExpectedEntries(const std::string &dir)
{
    DIR *d = ::opendir(dir.c_str());
    if (d == nullptr)
        return false;
    bool ok = true;
    while (struct dirent *e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && name != "in.tgz" && name != "t")
            ok = false;
    }
    ::closedir(d);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char pattern[] = "/tmp/fuzz-package-XXXXXX";
    const char *made = ::mkdtemp(pattern);
    if (made == nullptr)
        abort();
    g_work = made;
    std::atexit([] { updatepkg::removeTree(g_work); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input = g_work + "/in.tgz";
    const std::string target = g_work + "/t";
    gzFile f = gzopen(input.c_str(), "wb");
    if (f == nullptr)
        abort();
    if (size > 0 && gzwrite(f, data, static_cast<unsigned>(size)) != static_cast<int>(size))
        abort();
    gzclose(f);
    if (::mkdir(target.c_str(), 0775) != 0)
        abort();

    std::string error;
    const bool accepted = updatepkg::extractTarGz(input, target, error);
    if (!accepted && error.empty())
        abort();  // a refusal always says why
    // Nothing lands beside the target, whatever the archive names.
    if (!onlyExpectedEntries(g_work))
        abort();
    std::string listError;
    updatepkg::verifyMd5List(target, listError);
    if (!updatepkg::removeTree(target))
        abort();
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0)
        abort();
    return 0;
}
