// Downloads a large file from the local HTTPS server with each transfer class
// and with the curl tool in the same run, and prints throughput against curl's
// and the peak memory of a download at two file sizes (it must not grow with
// the file). Figures only; nothing here fails a build.
#include "TestHttpsServer.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/makercloud/NetworkManager.h"
#include "cloudprinter/myminifactory/NetworkManager.h"
#include "fileManager/DownLoadFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kLargeMiB = 200;
constexpr size_t kSmallMiB = 50;
constexpr int kRounds = 3;  // the best of three evens out the server's own pace

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

// Runs the download in a child process so that its peak memory is its own.
Run measure(const std::function<bool()> &download)
{
    Run run;
    std::fflush(stdout);  // the child must not print the parent's lines again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
        _exit(download() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

Run curlTool(const testhttps::TestHttpsServer &server, const std::string &url, const std::string &out)
{
    const auto start = std::chrono::steady_clock::now();
    const tessaro::ProcessResult r =
        testhttps::runCurl({"-sS", "--fail", "--cacert", server.caPath(), "-o", out, url}, 600000);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = r.ok();
    std::remove(out.c_str());
    return run;
}

void print(const char *name, size_t mib, const Run &run, const Run &reference)
{
    const double rate = run.seconds > 0 ? mib / run.seconds : 0;
    const double refRate = reference.seconds > 0 ? mib / reference.seconds : 0;
    std::printf("%-26s %4zu MiB  %7.3f s  %8.1f MiB/s  ratio to curl %.2f  peak RSS %6ld KiB%s\n", name, mib,
                run.seconds, rate, refRate > 0 ? rate / refRate : 0.0, run.peakKiB, run.ok ? "" : "  FAILED");
}

}  // namespace

int main()
{
    char pattern[] = "/tmp/tessaro-bench-http-XXXXXX";
    const char *dirName = mkdtemp(pattern);
    if (!dirName)
        return 1;
    const std::string dir = dirName;
    testhttps::TestHttpsServer server(dir + "/server");
    if (!server.ok()) {
        std::fprintf(stderr, "server: %s\n", server.error().c_str());
        return 1;
    }
    httpcore::setCaBundle(server.caPath());
    server.makeFile("large.bin", kLargeMiB * kMiB);
    server.makeFile("small.bin", kSmallMiB * kMiB);
    const std::string out = dir + "/out.bin";

    struct Flavour {
        const char *name;
        std::function<bool(const std::string &)> download;
    };
    const Flavour flavours[] = {
        {"request-record class",
         [&](const std::string &url) {
             myminifactory::NetworkManager manager;
             myminifactory::RequestParam param;
             myminifactory::ResponseResult result;
             return manager.download(url, out, param, result) == 0;
         }},
        {"maker-cloud class",
         [&](const std::string &url) {
             ::NetworkManager manager(0);
             return manager.download(url, out, nullptr, nullptr) == 0;
         }},
        {"download helper",
         [&](const std::string &url) {
             DownLoadFile helper(0, 0);
             return helper.downloadSaveToFile(url, out, nullptr, nullptr) == 0;
         }},
    };

    for (size_t mib : {kSmallMiB, kLargeMiB}) {
        const std::string url = server.url(mib == kLargeMiB ? "/files/large.bin" : "/files/small.bin");
        // Rounds interleave curl and the classes so that both see the same machine.
        Run reference;
        Run best[sizeof(flavours) / sizeof(flavours[0])];
        for (int round = 0; round < kRounds; ++round) {
            const Run r = curlTool(server, url, out);
            if (r.ok && (!reference.ok || r.seconds < reference.seconds))
                reference = r;
            for (size_t i = 0; i < sizeof(flavours) / sizeof(flavours[0]); ++i) {
                const Run run = measure([&] { return flavours[i].download(url); });
                std::remove(out.c_str());
                if (!best[i].ok || (run.ok && run.seconds < best[i].seconds))
                    best[i] = run;
            }
        }
        print("curl tool (baseline)", mib, reference, reference);
        for (size_t i = 0; i < sizeof(flavours) / sizeof(flavours[0]); ++i)
            print(flavours[i].name, mib, best[i], reference);
    }
    std::printf("peak RSS must stay flat between %zu and %zu MiB; ratio target 0.9 or more\n", kSmallMiB, kLargeMiB);
    std::remove((server.filesDir() + "/large.bin").c_str());
    std::remove((server.filesDir() + "/small.bin").c_str());
    return 0;
}
