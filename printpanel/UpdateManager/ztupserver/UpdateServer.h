#pragma once
// The update-server client: asks the maker's update server which packages are
// newer ("/update"), fetches them with resume, and reports each fetch back
// ("/download/feedback"). Check and download each run on a thread of their own.
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace ztupserver {

enum PackageType { kernel = 0, control = 1, library = 2, software = 3 };

struct PkgVersionInfo {
    PackageType type = kernel;
    int major = 0;
    int minor = 0;
    int patch = 0;
    time_t buildTime = 0;
};

struct CheckParam {
    std::string sn;
    std::string vid;
    std::string pid;
    std::string name;
    std::string oemName;
    PkgVersionInfo hardwareVersion;
    std::vector<PkgVersionInfo> packageVersions;
};

struct PackageInfo {
    PackageType type = kernel;
    time_t buildTime = 0;
    std::string version;
    std::string md5;
    std::string url;
    std::string description;
};

struct PackageUpdateInfo {
    int result = 0;
    std::string message;
    std::string sessionId;
    std::vector<PackageInfo> packages;
};

struct PkgDownloadInfo {
    PackageType type = kernel;
    std::string version;
    std::string url;
    std::string destination;
};

struct DownloadParam {
    std::string vid;
    std::string pid;
    std::string sessionId;
    std::vector<PkgDownloadInfo> packages;
};

using ErrorCallback = std::function<void(int code, const std::string &text)>;
using CheckCallback = std::function<void(PackageUpdateInfo info)>;
using DownloadFinishedCallback = std::function<void(int result, const std::string &text)>;
using DownloadProgressCallback = std::function<void(PackageType type, double total, double done)>;

// Ports of the two server lists; the host names are build settings.
constexpr int kTestServerPort = 11002;
constexpr int kProductionServerPort = 10443;
// Names the server base URLs (comma-separated) in place of the built-in list,
// for tests and a local update server.
constexpr const char *kServersEnv = "TESSARO_UPDATE_SERVERS";

// The server list for testEnv as the build and the environment give it.
std::vector<std::string> serverList(bool testEnv);

// The answer readers, also used by the fuzz target. readCheckAnswer fills
// info from a check answer's text and returns the error code to report (0 on
// success; -1 when the text is not a JSON object, with errorText empty).
int readCheckAnswer(const std::string &text, PackageUpdateInfo &info, std::string &errorText);
// Reads one package member; false when it is absent, null or incomplete.
bool parserPackageInfo(const Json::Value &member, PackageInfo &info);
// The request bodies.
std::string checkBody(const CheckParam &param);
std::string feedbackBody(const DownloadParam &download, const CheckParam &check, PackageType type,
                         const std::string &version, int result);

class UpdateServerImpl;

class UpdateServer {
public:
    UpdateServer(int timeout, bool testEnv);
    // With an explicit server list (tests).
    UpdateServer(int timeout, const std::vector<std::string> &servers);

    void setErrorCB(ErrorCallback callback);
    int checkUpdate(PackageUpdateInfo &out, const CheckParam &param);
    int checkUpdate(const CheckParam &param, CheckCallback callback);
    int download(const DownloadParam &param, DownloadProgressCallback progress);
    int download(const DownloadParam &param, DownloadFinishedCallback finished, DownloadProgressCallback progress);
    int stopDownload();
    // Waits for the check and download threads to end (stopDownload first
    // makes that quick), so that an owner may go.
    void waitIdle();

    // The base URL the last check chose (feedback goes there).
    std::string baseUrl() const;

private:
    std::shared_ptr<UpdateServerImpl> impl;
};

}  // namespace ztupserver
