#pragma once
// File and folder operations of the device SDK, with a directory lister used
// by the LAN file list and one optional asynchronous worker per object.
#include <atomic>
#include <cstdint>
#include <functional>
#include <pthread.h>
#include <string>
#include <vector>

namespace ztsdk {

struct FileInfo {
    enum Type { File = 1, Directory = 2 };
    int type = File;
    int32_t size = 0;
    int32_t modifyTime = 0;  // seconds since the epoch
    std::string path;        // the listed directory, "/" and the entry's name
    std::string owner;       // empty when the user id has no name
};

// Newest modification first.
bool compareFileInfo(const FileInfo &a, const FileInfo &b);

using CopyProgress = std::function<void(int64_t copied, int64_t total)>;
using CopyDone = std::function<void(int result)>;
using EntryListDone = std::function<void(int result, const std::vector<FileInfo> &list)>;

struct AsyncCopyParam {
    std::string source;
    std::string destination;
    CopyProgress progress;
    CopyDone done;
};

struct AsyncEntryListParam {
    bool recursive = false;
    bool filesOnly = false;
    bool sorted = false;
    std::string directory;
    std::string prefix;
    std::vector<std::string> endings;
    EntryListDone done;
};

class FileManager {
public:
    // Returned by the asynchronous calls while the worker still runs (-EBUSY).
    static constexpr int kBusy = -16;

    FileManager() = default;
    explicit FileManager(const std::string &fileName) : m_fileName(fileName) {}
    ~FileManager();
    FileManager(const FileManager &) = delete;
    FileManager &operator=(const FileManager &) = delete;

    static int type(const std::string &path);  // 2 directory, 1 other, 0 unreadable
    static bool exists(const std::string &path);
    static std::string fileName(const std::string &path);
    static std::string filePath(const std::string &path);
    static int mkdir(const std::string &path);
    static int remove(const std::string &path);
    static int removeDir(const std::string &path, bool keepTop);
    static int rename(const std::string &oldPath, const std::string &newPath);
    static int copy(const std::string &source, const std::string &destination, const CopyProgress &progress);
    static int entryList(std::vector<FileInfo> &list, const std::string &directory, bool recursive, bool filesOnly,
                         bool sorted, const std::string &prefix, const std::vector<std::string> &endings);

    const std::string &fileName() const { return m_fileName; }
    void setFileName(const std::string &fileName) { m_fileName = fileName; }
    int type() const { return type(m_fileName); }
    bool exists() const { return exists(m_fileName); }
    int remove() const { return remove(m_fileName); }
    int rename(const std::string &newPath) const { return rename(m_fileName, newPath); }
    int copy(const std::string &destination, const CopyProgress &progress) const
    {
        return copy(m_fileName, destination, progress);
    }
    int entryList(std::vector<FileInfo> &list, bool recursive, bool filesOnly, bool sorted, const std::string &prefix,
                  const std::vector<std::string> &endings) const
    {
        return entryList(list, m_fileName, recursive, filesOnly, sorted, prefix, endings);
    }

    int asyncCopy(const std::string &destination, const CopyProgress &progress, const CopyDone &done);
    int asyncEntryList(const EntryListDone &done, bool recursive, bool filesOnly, bool sorted,
                       const std::string &prefix, const std::vector<std::string> &endings);

private:
    struct Job;
    // Joins a worker that has finished; false while one still runs.
    bool reapWorker();
    int startWorker(Job *job);
    static void *worker(void *job);

    std::string m_fileName;
    pthread_t m_thread = 0;
    std::atomic<bool> m_workerRunning{false};
};

}  // namespace ztsdk
