/*
 * Carries out file operations on paths (create, remove, rename, copy, list), either in the calling
 * thread or on one worker thread per manager. The removals, rename and copy end in flush once they
 * have worked on the disk. The asynchronous calls first collect a finished worker with reapWorker,
 * then hand a heap-allocated Job to startWorker; the worker runs the same copy or entryList and
 * reports through the done callback. m_workerRunning links the two sides: it is set before the
 * thread starts and cleared as the worker's last use of the manager.
 */
#include "src/FileManager.h"

#include "src/IOBase.h"
#include "src/SdkLog.h"
#include "src/Utils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ztsdk {

namespace {

constexpr size_t kCopyBlock = 16384;
// mkdir applies the process umask to this mode, so new folders can end up with fewer rights.
constexpr mode_t kDirMode = 0755;

using DirPtr = std::unique_ptr<DIR, int (*)(DIR *)>;

// The deleter closes the stream on every way out of a scope, early returns included, and is not
// called for a null pointer when opendir failed.
DirPtr openDir(const std::string &path) { return DirPtr(opendir(path.c_str()), closedir); }

bool isDotEntry(const char *name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// Writes the file system that holds path to storage, so a power cut right
// after an upload or a removal loses nothing.
void flush(const std::string &path)
{
    std::string target = path;
    int fd = IOBase::open(target.c_str(), O_RDONLY);
    // After a removal path itself is gone, so its folder is opened instead: "/data" for
    // "/data/a.g". syncfs accepts any descriptor on the file system.
    if (fd < 0) {
        target = FileManager::filePath(path);
        fd = IOBase::open(target.c_str(), O_RDONLY);
    }
    // With neither one open there is no descriptor to name the file system, so all of them are
    // written.
    if (fd < 0) {
        ::sync();
        return;
    }
    ::syncfs(fd);
    IOBase::close(fd);
}

std::string ownerName(uid_t uid)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[1024];
    // The reentrant form keeps a worker's listing from sharing a static buffer with other threads.
    // A user id without an entry returns 0 with found null, and both that and an error give an
    // empty name.
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr)
        return std::string();
    return found->pw_name;
}

// Deletes depth first, since rmdir takes only empty folders. keepTop holds for the first level
// alone: the recursion passes false. The first failure ends the walk, and what was deleted before
// it stays deleted.
int removeTree(const std::string &path, bool keepTop)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link inside the tree is unlinked itself and its
    // target stays. If lstat fails, opendir below reports the error.
    if (lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        if (unlink(path.c_str()) != 0) {
            ZTSDK_LOG("_removeDir: unlink file (%s) error, %s", path.c_str(), std::strerror(errno));
            return -1;
        }
        return 0;
    }
    DirPtr dir = openDir(path);
    if (!dir) {
        ZTSDK_LOG("_removeDir: opendir (%s) error, %s", path.c_str(), std::strerror(errno));
        return -1;
    }
    int result = 0;
    while (struct dirent *entry = readdir(dir.get())) {
        if (isDotEntry(entry->d_name))
            continue;
        result = removeTree(path + "/" + entry->d_name, false);
        if (result != 0)
            break;
    }
    dir.reset();
    if (result == 0 && !keepTop && rmdir(path.c_str()) != 0) {
        ZTSDK_LOG("_removeDir: rmdir(%s) fail, %s", path.c_str(), std::strerror(errno));
        result = -1;
    }
    return result;
}

// Copies block by block. Returns 0, a negative errno value, or -1 when reading fails. An existing
// destination is emptied on opening.
int copyFile(const std::string &source, const std::string &destination, const CopyProgress &progress)
{
    int in = IOBase::open(source.c_str(), O_RDONLY);
    if (in < 0) {
        // Saved first, because the logging call may change errno before the return value is built.
        int error = errno;
        ZTSDK_LOG("open file (%s) fail: %s", source.c_str(), std::strerror(error));
        return -error;
    }
    FileHandle inHandle(in, true);
    int out = IOBase::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0) {
        int error = errno;
        ZTSDK_LOG("open file (%s) fail: %s", destination.c_str(), std::strerror(error));
        return -error;
    }
    FileHandle outHandle(out, true);
    struct stat info {};
    if (fstat(in, &info) != 0) {
        int error = errno;
        ZTSDK_LOG("stat file fail: %s", std::strerror(error));
        return -error;
    }
    // The copy keeps the source's read and execute bits, never group or world write.
    (void)::fchmod(out, info.st_mode & 0755);
    // Some files report size 0 yet deliver bytes, as in /proc; the floor of 1 keeps progress from
    // getting a zero total.
    const int64_t total = info.st_size > 0 ? static_cast<int64_t>(info.st_size) : 1;
    int64_t copied = 0;
    std::unique_ptr<char[]> block(new char[kCopyBlock]);
    int result = 0;
    for (;;) {
        int got = IOBase::read(in, block.get(), kCopyBlock);
        if (got == 0)
            break;
        if (got < 0) {
            result = -1;
            break;
        }
        int written = IOBase::write(out, block.get(), static_cast<size_t>(got));
        if (written < got) {
            // A short write sets no errno, so it is reported as a full device.
            int error = written < 0 ? errno : ENOSPC;
            ZTSDK_LOG("write fail: %s", std::strerror(error));
            result = -error;
            break;
        }
        copied += got;
        // Called after each block written: with full reads, a 40000-byte file reports 16384, 32768
        // and 40000. An empty file ends the loop before any report.
        if (progress)
            progress(copied, total);
    }
    return result;
}

// Copies a folder tree: the destination folder first, then each entry in
// directory order.
int copyTree(const std::string &source, const std::string &destination, const CopyProgress &progress)
{
    // An existing destination folder is merged into: entries with other names stay, files with the
    // same name are overwritten. For a new folder, type logs a stat failure first, which is normal
    // here.
    if (FileManager::type(destination) != FileInfo::Directory && ::mkdir(destination.c_str(), kDirMode) != 0) {
        int error = errno;
        ZTSDK_LOG("copy dir old (%s) to new (%s) fail: %s", source.c_str(), destination.c_str(), std::strerror(error));
        return -error;
    }
    DirPtr dir = openDir(source);
    if (!dir) {
        int error = errno;
        ZTSDK_LOG("copy dir old (%s) to new (%s) fail: %s", source.c_str(), destination.c_str(), std::strerror(error));
        return -error;
    }
    while (struct dirent *entry = readdir(dir.get())) {
        if (isDotEntry(entry->d_name))
            continue;
        const std::string from = source + "/" + entry->d_name;
        const std::string to = destination + "/" + entry->d_name;
        // type follows links, so a linked folder is copied as a real one with its contents.
        // Progress counts start again with each file; they do not add up over the tree.
        int result = FileManager::type(from) == FileInfo::Directory ? copyTree(from, to, progress)
                                                                     : copyFile(from, to, progress);
        if (result != 0)
            return result;
    }
    return 0;
}

}  // namespace

// Newest first. The strict comparison gives the ordering that sorting requires, and equal times
// count as equivalent.
bool compareFileInfo(const FileInfo &a, const FileInfo &b) { return a.modifyTime > b.modifyTime; }

// Returns 0 when stat fails, which includes a symbolic link whose target is gone; copy relies on
// that value to detect a missing source. Whatever is not a folder counts as File, devices and
// pipes too.
int FileManager::type(const std::string &path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        ZTSDK_LOG("stat fileName(%s) error: %s", path.c_str(), std::strerror(errno));
        return 0;
    }
    return S_ISDIR(info.st_mode) ? FileInfo::Directory : FileInfo::File;
}

bool FileManager::exists(const std::string &path)
{
    if (access(path.c_str(), F_OK) != 0) {
        ZTSDK_LOG("access file(%s) fail: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// Both slash kinds separate: "/data/a.g" gives "a.g", and "/data/" gives an empty name.
std::string FileManager::fileName(const std::string &path)
{
    if (path.empty())
        return "./";
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The separator is cut off as well: "/data/a.g" gives "/data". A bare "a.g" gives "./", the
// current folder.
std::string FileManager::filePath(const std::string &path)
{
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string("./") : path.substr(0, cut);
}

// Creates one level only, so the parent must exist. A folder that is already there counts as
// success, another kind of file as an error.
int FileManager::mkdir(const std::string &path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (::mkdir(path.c_str(), kDirMode) != 0) {
            ZTSDK_LOG("mkdir: mkdir (%s) error, %s", path.c_str(), std::strerror(errno));
            return -1;
        }
        return 0;
    }
    if (!S_ISDIR(info.st_mode)) {
        ZTSDK_LOG("mkdir: dir (%s) is already exist, but not direction type.", path.c_str());
        return -1;
    }
    flush(path);
    return 0;
}

int FileManager::remove(const std::string &path)
{
    struct stat info {};
    // lstat lets a link with a missing target still be removed, and sends a link to a folder to
    // unlink instead of emptying that folder. A missing path is success, since nothing is left to
    // remove.
    if (lstat(path.c_str(), &info) != 0) {
        ZTSDK_LOG("fileName(%s) not exist", path.c_str());
        return 0;
    }
    if (S_ISDIR(info.st_mode))
        return removeDir(path, false);
    int result = 0;
    if (unlink(path.c_str()) != 0) {
        // Taken before the log and flush, either of which may change errno.
        result = -errno;
        ZTSDK_LOG("unlink file (%s) error: %s", path.c_str(), std::strerror(-result));
    }
    flush(path);
    return result;
}

int FileManager::removeDir(const std::string &path, bool keepTop)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        ZTSDK_LOG("removeDir: dir(%s) not exist", path.c_str());
        return 0;
    }
    if (!S_ISDIR(info.st_mode)) {
        ZTSDK_LOG("removeDir: dir(%s) not dir type", path.c_str());
        return -1;
    }
    int result = removeTree(path, keepTop);
    // Runs after a failure too, because part of the tree may already be gone.
    flush(path);
    return result;
}

int FileManager::rename(const std::string &oldPath, const std::string &newPath)
{
    // An existing file at newPath is replaced in one step. The system call does not move between
    // file systems; that fails with EXDEV, and the caller has to copy instead.
    if (::rename(oldPath.c_str(), newPath.c_str()) != 0) {
        int error = errno;
        ZTSDK_LOG("rename old (%s) to new (%s) fail: %s", oldPath.c_str(), newPath.c_str(), std::strerror(error));
        return -error;
    }
    flush(newPath);
    return 0;
}

int FileManager::copy(const std::string &source, const std::string &destination, const CopyProgress &progress)
{
    int kind = type(source);
    // A missing source returns 0 and leaves the destination untouched.
    if (kind == 0)
        return 0;
    int result = kind == FileInfo::Directory ? copyTree(source, destination, progress)
                                             : copyFile(source, destination, progress);
    flush(destination);
    return result;
}

// Fills list with the entries of directory, replacing what it held. prefix and endings filter
// files only; folders are listed whenever filesOnly is off. With recursive, filesOnly and the
// ending ".g", a folder "sub" holding a.g and b.txt contributes just "sub/a.g", with directory in
// front.
int FileManager::entryList(std::vector<FileInfo> &list, const std::string &directory, bool recursive,
                           bool filesOnly, bool sorted, const std::string &prefix,
                           const std::vector<std::string> &endings)
{
    list.clear();
    DirPtr dir = openDir(directory);
    if (!dir) {
        int error = errno;
        ZTSDK_LOG("open dir (%s) fail: %s", directory.c_str(), std::strerror(error));
        return -error;
    }
    while (struct dirent *entry = readdir(dir.get())) {
        if (isDotEntry(entry->d_name))
            continue;
        const std::string name = entry->d_name;
        FileInfo info;
        info.path = directory + "/" + name;
        struct stat status {};
        if (stat(info.path.c_str(), &status) != 0) {
            ZTSDK_LOG("stat file (%s) fail: %s", info.path.c_str(), std::strerror(errno));
            // An entry that vanished since readdir, or a link without a target, is left out and
            // the listing goes on.
            continue;
        }
        info.size = static_cast<int32_t>(status.st_size);
        info.modifyTime = static_cast<int32_t>(status.st_mtime);
        info.owner = ownerName(status.st_uid);
        if (S_ISDIR(status.st_mode)) {
            if (!recursive && filesOnly)
                continue;
            info.type = FileInfo::Directory;
            if (!filesOnly)
                list.push_back(info);
            if (recursive) {
                std::vector<FileInfo> inner;
                // Inner calls do not sort, since the outermost call sorts the joined list once. A
                // subfolder that cannot be opened adds nothing and does not fail the whole
                // listing.
                if (entryList(inner, info.path, recursive, filesOnly, false, prefix, endings) == 0)
                    list.insert(list.end(), inner.begin(), inner.end());
            }
            continue;
        }
        info.type = FileInfo::File;
        if (!prefix.empty() && !Utils::startWith(name, prefix, false))
            continue;
        if (!endings.empty()
            && std::none_of(endings.begin(), endings.end(),
                            [&name](const std::string &ending) { return Utils::endWith(name, ending, false); }))
            continue;
        list.push_back(info);
    }
    dir.reset();
    // Stable, so entries with the same modification time keep the order in which they were read.
    if (sorted)
        std::stable_sort(list.begin(), list.end(), compareFileInfo);
    return 0;
}

// One asynchronous job: exactly one of the two records is set.
struct FileManager::Job {
    // A plain pointer that the worker uses until its end; the manager's destructor joins the
    // thread, so it stays valid.
    FileManager *owner = nullptr;
    AsyncCopyParam *copy = nullptr;
    AsyncEntryListParam *list = nullptr;
};

FileManager::~FileManager()
{
    // Waits for a running job, its done callback included. The destructor therefore has to run on
    // a thread other than the worker.
    if (m_thread != 0)
        pthread_join(m_thread, nullptr);
}

// Returns false while a job runs. Otherwise it joins the finished thread, which would keep its
// resources until then, and sets m_thread to 0 for "none". No lock guards m_thread, so jobs are to
// be started from one thread at a time.
bool FileManager::reapWorker()
{
    if (m_workerRunning.load())
        return false;
    if (m_thread != 0) {
        pthread_join(m_thread, nullptr);
        m_thread = 0;
    }
    return true;
}

int FileManager::startWorker(Job *job)
{
    // Set before the thread exists: a quick worker could otherwise clear the flag first, and this
    // store would then leave the manager busy for good.
    m_workerRunning.store(true);
    int error = pthread_create(&m_thread, nullptr, &FileManager::worker, job);
    if (error != 0) {
        // pthread_create leaves the handle undefined on failure, and the destructor would join
        // whatever it held.
        m_thread = 0;
        m_workerRunning.store(false);
        ZTSDK_LOG("FileManager: create thread error, %s", std::strerror(error));
        // startWorker owns the job from the call on. Without a worker it frees the records here,
        // one of them null, and done is not called.
        delete job->copy;
        delete job->list;
        delete job;
        return -error;
    }
    return 0;
}

void *FileManager::worker(void *raw)
{
    std::unique_ptr<Job> job(static_cast<Job *>(raw));
    if (job->copy) {
        // Moved onto the worker's stack so the record can be freed before the long operation. The
        // callbacks run on this thread, not on the caller's.
        AsyncCopyParam param = std::move(*job->copy);
        delete job->copy;
        int result = copy(param.source, param.destination, param.progress);
        if (param.done)
            param.done(result);
    } else {
        AsyncEntryListParam param = std::move(*job->list);
        delete job->list;
        std::vector<FileInfo> list;
        int result = entryList(list, param.directory, param.recursive, param.filesOnly, param.sorted, param.prefix,
                               param.endings);
        if (param.done)
            param.done(result, list);
    }
    // Cleared only after done has returned, so a done callback that starts another job on this
    // manager gets kBusy. Nothing after this line uses the manager.
    job->owner->m_workerRunning.store(false);
    return nullptr;
}

// Copies the manager's own m_fileName to destination. A return of 0 says only that the worker
// started; the copy's result goes to done.
int FileManager::asyncCopy(const std::string &destination, const CopyProgress &progress, const CopyDone &done)
{
    if (!reapWorker()) {
        ZTSDK_LOG("FileManager: async thread is already running");
        return kBusy;
    }
    Job *job = new Job;
    job->owner = this;
    job->copy = new AsyncCopyParam{m_fileName, destination, progress, done};
    return startWorker(job);
}

int FileManager::asyncEntryList(const EntryListDone &done, bool recursive, bool filesOnly, bool sorted,
                                const std::string &prefix, const std::vector<std::string> &endings)
{
    if (!reapWorker()) {
        ZTSDK_LOG("FileManager: async thread is already running");
        return kBusy;
    }
    Job *job = new Job;
    job->owner = this;
    // m_fileName is the folder to list here. The initialisers follow the order of the record's
    // fields, so the three flags must not change places.
    job->list = new AsyncEntryListParam{recursive, filesOnly, sorted, m_fileName, prefix, endings, done};
    return startWorker(job);
}

}  // namespace ztsdk
