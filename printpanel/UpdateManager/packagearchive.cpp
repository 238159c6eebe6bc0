/*
 * Unpacks a gzip-compressed tar stream one 512-byte header at a time and later checks the unpacked
 * files against a digest list. extractTarGz reads a header, gathers long names meant for the next
 * entry, and reaches the entry's parent folder through openFolders, which steps from one folder
 * descriptor to the next. A branch that carries on must first consume the entry's data and filler,
 * or the next header would be read from the wrong place. verifyMd5List then works with plain paths
 * on disk and leans on the link rule that extractTarGz enforces.
 */
#include "UpdateManager/packagearchive.h"

#include "printfile/storage.h"

#include <QtCore/QCryptographicHash>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace updatepkg {

namespace {

// Tar is laid out in blocks of this size: one for a header, then the data filled up to a whole
// number of blocks.
constexpr size_t kBlock = 512;
constexpr size_t kMaxNameBytes = 4096;      // a GNU long name or pax path beyond this is refused
// Limits the buffer that is allocated from a size the archive itself states; 1 << 20 is 1048576
// bytes.
constexpr size_t kMaxPaxBytes = 1 << 20;

// Closes the stream on every return path. unique_ptr calls its deleter only for a non-null handle,
// so a failed gzopen closes nothing.
struct GzCloser {
    void operator()(gzFile f) const { gzclose(f); }
};
using GzFile = std::unique_ptr<std::remove_pointer<gzFile>::type, GzCloser>;

// Sole owner of one descriptor, with -1 for none. Copying is deleted because two owners would
// close the same number twice, and the second close could hit a descriptor opened in between.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
    Fd &operator=(Fd &&o) noexcept
    {
        // Without this test a self-move would close the descriptor and leave -1 behind.
        if (this != &o) {
            reset();
            m_fd = o.m_fd;
            o.m_fd = -1;
        }
        return *this;
    }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// True only when all n bytes arrived; the end of the data and a read error both give false. For n
// = 0 nothing is read and the result is true, which covers an extension header without data.
bool readFull(gzFile f, char *buf, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const int r = gzread(f, buf + done, static_cast<unsigned>(n - done));
        if (r <= 0)
            return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

// Moves the stream forward by reading and dropping at most 4096 bytes at a time, so an archive
// that ends too early is noticed here.
bool skipBytes(gzFile f, uint64_t n)
{
    char buf[kBlock * 8];
    while (n > 0) {
        const size_t want = n < sizeof buf ? static_cast<size_t>(n) : sizeof buf;
        if (!readFull(f, buf, want))
            return false;
        n -= want;
    }
    return true;
}

// Rounds up to whole blocks: 0 stays 0, 1 gives 512, 512 stays 512 and 513 gives 1024.
// padded(size) - size is therefore the filler behind the data, at most 511 bytes.
uint64_t padded(uint64_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

// A numeric header field: octal text, or GNU's base-256 form.
bool numberField(const char *field, size_t len, uint64_t &value)
{
    value = 0;
    // The top bit of the first byte marks the base-256 form, in which the bytes after it are a
    // big-endian binary number.
    if (static_cast<unsigned char>(field[0]) & 0x80) {
        if (static_cast<unsigned char>(field[0]) != 0x80)
            return false;  // negative
        for (size_t i = 1; i < len; ++i) {
            // Something in the top eight bits would be lost by the next shift, so the number is
            // refused instead of wrapping.
            if (value >> 56)
                return false;
            value = (value << 8) | static_cast<unsigned char>(field[i]);
        }
        return true;
    }
    size_t i = 0;
    while (i < len && field[i] == ' ')
        ++i;
    bool any = false;
    // Digits are taken from the left: "644" goes 6, then 6 * 8 + 4 = 52, then 52 * 8 + 4 = 420,
    // which is 0644.
    for (; i < len && field[i] >= '0' && field[i] <= '7'; ++i) {
        // Refuses as soon as one of the top four bits is set, before multiplying by 8 can overflow
        // 64 bits.
        if (value >> 60)
            return false;
        value = value * 8 + static_cast<uint64_t>(field[i] - '0');
        any = true;
    }
    for (; i < len; ++i)
        if (field[i] != ' ' && field[i] != '\0')
            return false;
    return any;
}

// A text field that is completely full has no terminating NUL, so the length is limited by the
// field as well as by the first NUL.
std::string textField(const char *field, size_t len) { return std::string(field, strnlen(field, len)); }

// Adds up the 512 header bytes as unsigned values and compares the sum with the number stored at
// offset 148. The eight bytes of that field count as spaces, since the sum cannot include itself;
// they add 8 * 32 = 256 whatever they hold.
bool checksumOk(const unsigned char *h)
{
    uint64_t stored = 0;
    if (!numberField(reinterpret_cast<const char *>(h) + 148, 8, stored))
        return false;
    uint64_t sum = 0;
    for (size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : h[i];
    return sum == stored;
}

// Drops empty and "." parts, so "./a//b/" gives "a" and "b", and "." gives nothing. A ".." is
// kept, because refusing it is the callers' task.
std::vector<std::string> splitPath(const std::string &name)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// A symbolic link may only lead downwards from its own folder: a ".." after
// another link of the package ("s/s/.." with s -> ".") would climb out even
// when the text seems to stay inside, so no ".." is taken at all.
bool linkStaysInside(const std::string &target)
{
    if (target.empty() || target[0] == '/')
        return false;
    for (const std::string &part : splitPath(target))
        if (part == "..")
            return false;
    return true;
}

// Opens (creating when asked) the folders of parts[0..n) below top, never
// through a link.
Fd openFolders(int top, const std::vector<std::string> &parts, size_t n, bool create, std::string &error)
{
    // A duplicate is used so that replacing dir on the way down does not close the caller's top.
    // For n = 0 the duplicate itself is returned: the parent of an entry that lies directly in the
    // top folder.
    Fd dir(::dup(top));
    for (size_t i = 0; i < n; ++i) {
        // EEXIST is accepted whatever kind of file has the name; the openat below decides whether
        // it is a real folder.
        if (create && ::mkdirat(dir.get(), parts[i].c_str(), 0775) != 0 && errno != EEXIST) {
            error = "cannot create folder " + parts[i] + ": " + strerror(errno);
            return Fd();
        }
        // O_NOFOLLOW and O_DIRECTORY make a link or a plain file fail here, so an entry unpacked
        // earlier cannot redirect a later one. The lookup starts from the folder just opened and
        // covers a single part.
        Fd next(::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            error = "path leads through a link or a file: " + parts[i];
            return Fd();
        }
        // The move assignment closes the folder being left, so only one level is held open between
        // steps.
        dir = std::move(next);
    }
    return dir;
}

// Reads a pax extended header's "path" and "linkpath" records.
void readPax(const std::string &data, std::string &path, std::string &linkPath)
{
    size_t pos = 0;
    while (pos < data.size()) {
        size_t space = data.find(' ', pos);
        if (space == std::string::npos)
            return;
        const unsigned long len = strtoul(data.substr(pos, space - pos).c_str(), nullptr, 10);
        // A length of zero, which strtoul also gives for text without digits, would leave pos in
        // place and loop forever.
        if (len == 0 || pos + len > data.size())
            return;
        // A record is "length key=value" and a newline, and the length counts all of it, its own
        // digits included. In "12 path=a/b" plus newline at pos 0 the space is at 2, so 0 + 12 - 2
        // - 2 = 8 characters are taken from index 3: "path=a/b".
        const std::string record = data.substr(space + 1, pos + len - space - 2);
        const size_t eq = record.find('=');
        if (eq != std::string::npos) {
            const std::string key = record.substr(0, eq);
            // Other keys are passed over, and a key that occurs twice keeps its last value.
            if (key == "path")
                path = record.substr(eq + 1);
            else if (key == "linkpath")
                linkPath = record.substr(eq + 1);
        }
        pos += len;
    }
}

// Copies exactly size bytes to fd and then skips the filler, so that the stream stands at the next
// header. On failure the part already written stays in the file.
bool writeEntryData(gzFile f, int fd, uint64_t size, std::string &error)
{
    char buf[kBlock * 8];
    uint64_t left = size;
    while (left > 0) {
        const size_t want = left < sizeof buf ? static_cast<size_t>(left) : sizeof buf;
        if (!readFull(f, buf, want)) {
            error = "archive ends inside a file";
            return false;
        }
        size_t off = 0;
        // write may accept only part of the buffer, so off advances by the accepted count until
        // the piece is out.
        while (off < want) {
            const ssize_t w = ::write(fd, buf + off, want - off);
            if (w <= 0) {
                error = std::string("write failed: ") + strerror(errno);
                return false;
            }
            off += static_cast<size_t>(w);
        }
        left -= want;
    }
    if (!skipBytes(f, padded(size) - size)) {
        error = "archive ends inside a file";
        return false;
    }
    return true;
}

}  // namespace

// Judges the text alone, without looking at the disk: "a/../b" is refused although it would end up
// inside. True also promises at least one part, which the hard link branch of extractTarGz needs
// for size() - 1 and back().
bool safeRelativeName(const std::string &name)
{
    if (name.empty() || name[0] == '/')
        return false;
    const std::vector<std::string> parts = splitPath(name);
    if (parts.empty())
        return false;
    for (const std::string &p : parts)
        if (p == "..")
            return false;
    return true;
}

bool extractTarGz(const std::string &archive, const std::string &targetDir, std::string &error)
{
    GzFile f(gzopen(archive.c_str(), "rb"));
    if (!f) {
        error = "cannot open archive " + archive;
        return false;
    }
    // zlib would read any other file as it stands; a package is a
    // gzip-compressed tar, and nothing else sent as one is taken.
    if (gzdirect(f.get())) {
        error = "not a gzip-compressed archive";
        return false;
    }
    Fd top(::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (top.get() < 0) {
        error = "cannot open folder " + targetDir;
        return false;
    }
    // Filled by extension headers and used by the next real entry, which may follow several of
    // them.
    std::string longName, longLink, paxPath, paxLink;
    bool sawEntry = false;
    unsigned char h[kBlock];
    for (;;) {
        if (!readFull(f.get(), reinterpret_cast<char *>(h), kBlock)) {
            if (sawEntry)
                return true;  // some writers leave out the end blocks
            error = "not a tar archive";
            return false;
        }
        bool zero = true;
        for (unsigned char c : h)
            zero = zero && c == 0;
        // A block of zeros ends the archive; the first one is enough and nothing after it is read.
        // The comma expression sets the reason and yields false.
        if (zero)
            return sawEntry || (error = "empty archive", false);
        if (!checksumOk(h)) {
            error = "damaged archive header";
            return false;
        }
        uint64_t size = 0;
        if (!numberField(reinterpret_cast<char *>(h) + 124, 12, size)) {
            error = "damaged archive header";
            return false;
        }
        uint64_t mode = 0644;
        numberField(reinterpret_cast<char *>(h) + 100, 8, mode);
        const char type = static_cast<char>(h[156]);

        // 'L' and 'K' carry a GNU long name and long link target, 'x' a pax header for the next
        // entry. 'g' is a pax header for the whole archive; its data is consumed but not used.
        if (type == 'L' || type == 'K' || type == 'x' || type == 'g') {
            if (size > (type == 'x' || type == 'g' ? kMaxPaxBytes : kMaxNameBytes)) {
                error = "archive header too long";
                return false;
            }
            std::string data(static_cast<size_t>(size), '\0');
            if (!readFull(f.get(), &data[0], data.size()) || !skipBytes(f.get(), padded(size) - size)) {
                error = "archive ends inside a header";
                return false;
            }
            // Going through c_str() cuts the text at its first NUL, as GNU tar counts a terminator
            // in the size.
            if (type == 'L')
                longName = std::string(data.c_str());
            else if (type == 'K')
                longLink = std::string(data.c_str());
            else if (type == 'x')
                readPax(data, paxPath, paxLink);
            continue;
        }
        // Extension headers do not get here, so an archive made of nothing else still fails.
        sawEntry = true;

        std::string name = textField(reinterpret_cast<char *>(h), 100);
        const std::string prefix = textField(reinterpret_cast<char *>(h) + 345, 155);
        if (memcmp(h + 257, "ustar", 5) == 0 && !prefix.empty() && h[262] == '\0')
            name = prefix + "/" + name;  // POSIX ustar; GNU uses those bytes for times
        // Later sources win: the pax path over the GNU long name, and that over the header's own
        // field, which has room for only 100 bytes.
        if (!longName.empty())
            name = longName;
        if (!paxPath.empty())
            name = paxPath;
        std::string link = textField(reinterpret_cast<char *>(h) + 157, 100);
        if (!longLink.empty())
            link = longLink;
        if (!paxLink.empty())
            link = paxLink;
        // Cleared before the branches below, several of which continue; a leftover name would be
        // given to the next entry.
        longName.clear();
        longLink.clear();
        paxPath.clear();
        paxLink.clear();

        if (!name.empty() && name[0] == '/') {
            error = "absolute name in archive: " + name;
            return false;
        }
        const std::vector<std::string> parts = splitPath(name);
        for (const std::string &p : parts) {
            if (p == "..") {
                error = "name leads out of the folder: " + name;
                return false;
            }
        }
        // '0' and NUL both mark a plain file, and '7', a contiguous file, is unpacked the same
        // way.
        const bool dataFollows = type == '0' || type == '\0' || type == '7';
        if (parts.empty()) {
            if (type != '5') {
                error = "entry without a name";
                return false;
            }
            if (!skipBytes(f.get(), padded(size)))
                return (error = "archive ends inside an entry", false);
            continue;  // the top folder itself
        }

        const std::string &leaf = parts.back();
        if (type == '5') {
            // All parts are opened, the last included, because the folder is the entry itself. One
            // that exists already is fine, so a folder may be listed after files inside it.
            Fd dir = openFolders(top.get(), parts, parts.size(), true, error);
            if (dir.get() < 0)
                return false;
            // The owner keeps the right to fill and remove every folder it unpacked.
            ::fchmod(dir.get(), static_cast<mode_t>((mode & 0775) | 0700));
            if (!skipBytes(f.get(), padded(size)))
                return (error = "archive ends inside an entry", false);
            continue;
        }
        // Missing parents are created even when the archive has no entry for them.
        Fd parent = openFolders(top.get(), parts, parts.size() - 1, true, error);
        if (parent.get() < 0)
            return false;
        // The old name is removed first, so a repeated entry replaces the earlier one, and a hard
        // link to the old file keeps its contents. A folder is not removed by this call, so a file
        // entry with a folder's name ends in the error below.
        if (dataFollows) {
            ::unlinkat(parent.get(), leaf.c_str(), 0);
            // O_EXCL insists on a new name, so an existing file or link is not written through.
            // The mask drops the set-ID and sticky bits and write access for others: 04777 becomes
            // 0775. The umask can clear more, hence the fchmod after the data.
            Fd out(::openat(parent.get(), leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            static_cast<mode_t>(mode & 0775)));
            if (out.get() < 0) {
                error = "cannot create " + name + ": " + strerror(errno);
                return false;
            }
            if (!writeEntryData(f.get(), out.get(), size, error))
                return false;
            ::fchmod(out.get(), static_cast<mode_t>(mode & 0775));
        } else if (type == '2') {
            // Only the text is judged, so the target may be unpacked later or not exist.
            if (!linkStaysInside(link)) {
                error = "link leads out of the folder: " + name + " -> " + link;
                return false;
            }
            ::unlinkat(parent.get(), leaf.c_str(), 0);
            if (::symlinkat(link.c_str(), parent.get(), leaf.c_str()) != 0) {
                error = "cannot create link " + name;
                return false;
            }
            if (!skipBytes(f.get(), padded(size)))
                return (error = "archive ends inside an entry", false);
        } else if (type == '1') {
            // A hard link names its target from the top of the archive, not from the link's own
            // folder, so it is judged like an entry name.
            if (!safeRelativeName(link)) {
                error = "hard link leads out of the folder: " + name + " -> " + link;
                return false;
            }
            const std::vector<std::string> targetParts = splitPath(link);
            // Nothing is created here: the target has to exist already for linkat to succeed.
            Fd targetDirFd = openFolders(top.get(), targetParts, targetParts.size() - 1, false, error);
            if (targetDirFd.get() < 0)
                return false;
            ::unlinkat(parent.get(), leaf.c_str(), 0);
            // With flags of 0 linkat links to a symbolic link itself and does not follow it.
            if (::linkat(targetDirFd.get(), targetParts.back().c_str(), parent.get(), leaf.c_str(), 0) != 0) {
                error = "cannot create hard link " + name + " -> " + link;
                return false;
            }
            if (!skipBytes(f.get(), padded(size)))
                return (error = "archive ends inside an entry", false);
        } else {
            // Devices and pipes have no place in a package.
            if (!skipBytes(f.get(), padded(size)))
                return (error = "archive ends inside an entry", false);
        }
    }
}

// Only the first space separates, so the second space that md5sum writes is trimmed off the path,
// while spaces within the path are kept.
bool parseMd5Line(const std::string &raw, std::string &md5, std::string &path)
{
    static const char *const kSpace = " \t\r\n\v\f";
    std::string line(raw.c_str());  // a NUL byte ends the line
    const size_t first = line.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return false;
    line = line.substr(first, line.find_last_not_of(kSpace) - first + 1);
    const size_t space = line.find(' ');
    if (space == std::string::npos || space == 0)
        return false;
    md5 = line.substr(0, space);
    const std::string rest = line.substr(space + 1);
    const size_t start = rest.find_first_not_of(kSpace);
    if (start == std::string::npos)
        return false;
    path = rest.substr(start, rest.find_last_not_of(kSpace) - start + 1);
    return true;
}

std::string fileMd5Text(const std::string &path)
{
    QByteArray digest;
    if (fileMd5(QString::fromStdString(path), &digest))
        return digest.toStdString();
    return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5).toHex().toStdString();
}

bool verifyMd5List(const std::string &dir, std::string &error)
{
    const std::string listPath = dir + "/" + kMd5ListName;
    struct stat st {};
    // lstat looks at the name itself, so a list that is a symbolic link is refused as well.
    if (::lstat(listPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "package has no md5sum.list";
        return false;
    }
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        error = "cannot read md5sum.list";
        return false;
    }
    int lines = 0;
    for (std::string line; std::getline(list, line);) {
        // Raised before parsing so that messages count from 1; it stays 0 only when the file holds
        // no line.
        ++lines;
        std::string md5, path;
        if (!parseMd5Line(line, md5, path)) {
            error = "md5sum.list line " + std::to_string(lines) + " names no file";
            return false;
        }
        if (!safeRelativeName(path)) {
            error = "md5sum.list names a file outside the package: " + path;
            return false;
        }
        // Links inside a package only lead downwards (see extractTarGz), so the
        // file is read where the list says.
        // Byte for byte: the list's digests are md5sum's 32 lower-case hexadecimal digits.
        if (md5 != fileMd5Text(dir + "/" + path)) {
            error = "md5sum.list check error: " + path;
            return false;
        }
    }
    if (lines == 0) {
        error = "md5sum.list is empty";
        return false;
    }
    return true;
}

bool removeTree(const std::string &path)
{
    std::error_code ec;
    // With an error_code a failure is stored in ec, where the plain form would throw.
    std::filesystem::remove_all(path, ec);
    return !ec;
}

}  // namespace updatepkg
