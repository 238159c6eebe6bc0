#pragma once
// Update packages on disk: unpacking a gzip-compressed tar archive into a
// folder by the program itself, and checking the unpacked files against the
// package's "md5sum.list". Archives come from the network, so every entry is
// judged before anything is written: an absolute name, a ".." step, a link
// that leads out of the folder or a path through a link rejects the package.
#include <string>

namespace updatepkg {

constexpr const char *kMd5ListName = "md5sum.list";

// Unpacks archive (a gzip-compressed tar; nothing else) below targetDir, which
// must exist. False with the reason when the archive cannot be read or holds an
// entry that would land outside targetDir; what was written stays for the
// caller to remove. Device and pipe entries are skipped.
bool extractTarGz(const std::string &archive, const std::string &targetDir, std::string &error);

// True when the relative name stays below its folder: not empty, not absolute,
// no ".." step.
bool safeRelativeName(const std::string &name);

// One line of "md5sum.list": the MD5 text before the first space and the path
// after it, the white space around both removed. False for a line without a
// space, an empty MD5 or path.
bool parseMd5Line(const std::string &line, std::string &md5, std::string &path);

// Checks every file that dir's "md5sum.list" names. False with the reason when
// the list is missing, a line is blank or malformed, names a path outside dir,
// or the file's MD5 differs (32 lower-case hexadecimal digits, compared byte
// for byte).
bool verifyMd5List(const std::string &dir, std::string &error);

// Lower-case hexadecimal MD5 of a file in 4096-byte reads; a file that cannot
// be opened digests as no data.
std::string fileMd5Text(const std::string &path);

// Removes a folder with everything in it, links not followed. True when it is
// gone (or was never there).
bool removeTree(const std::string &path);

}  // namespace updatepkg
