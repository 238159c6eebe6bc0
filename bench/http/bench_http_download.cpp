// Downloads a large file from the local HTTPS server with each transfer class
// and with the curl tool in the same run, and prints throughput against curl's
// and the peak memory of a download at two file sizes (it must not grow with
// the file). Figures only; nothing here fails a build.
#include "TestHttpsServer.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/makercloud/NetworkManager.h"
#include "cloudprinter/myminifactory/NetworkManager.h"
#include "fileManager/DownLoadFile.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <arpa/inet.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kLargeMiB = 200;
constexpr size_t kSmallMiB = 50;
constexpr int kRounds = 5;  // medians of alternating rounds; TESSARO_BENCH_ROUNDS changes it

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    double cpuSeconds = 0;  // user and system time of the client alone
    double queuedSeconds = 0;  // ready to run but waiting for a core (a shared machine's share)
    // The transfer alone by the client's own clock: curl's time_total, or the
    // class's download call. Neither the curl tool's start (exec, loading its
    // libraries, libcurl's global set-up) nor the fork of a class is in it.
    double transferSeconds = 0;
    bool ok = false;
};

// Runs the download in a child process so that its peak memory is its own.
// The child writes its own transfer time, as text, to the descriptor it is given.
Run measure(const std::function<bool(int timeFd)> &download)
{
    Run run;
    int timePipe[2] = {-1, -1};
    if (pipe(timePipe) != 0)
        return run;
    std::fflush(stdout);  // the child must not print the parent's lines again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(timePipe[0]);
        _exit(download(timePipe[1]) ? 0 : 1);
    }
    close(timePipe[1]);
    int status = 0;
    struct rusage usage {};
    siginfo_t info{};
    if (pid > 0 && waitid(P_PID, pid, &info, WEXITED | WNOWAIT) == 0) {
        // Still unreaped: the scheduler's own account of the child's main thread.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
        double onCpuNs = 0, queuedNs = 0;
        if (stat >> onCpuNs >> queuedNs)
            run.queuedSeconds = queuedNs / 1e9;
    }
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        close(timePipe[0]);
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char text[64] = {};
    const ssize_t got = read(timePipe[0], text, sizeof text - 1);
    close(timePipe[0]);
    run.transferSeconds = got > 0 ? std::atof(text) : 0;
    run.peakKiB = usage.ru_maxrss;
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.transferSeconds > 0;
    return run;
}

// The curl tool in a child of its own, so that its peak memory is measured the same way.
Run curlTool(const testhttps::TestHttpsServer &server, const std::string &url, const std::string &out)
{
    const Run run = measure([&](int timeFd) {
        const std::string ca = server.caPath();
        dup2(timeFd, STDOUT_FILENO);  // -w writes the transfer time there
        execlp("curl", "curl", "-sS", "--fail", "--cacert", ca.c_str(), "-o", out.c_str(), "-w",
               "%{time_total}", url.c_str(), static_cast<char *>(nullptr));
        return false;
    });
    std::remove(out.c_str());
    return run;
}

// nginx, when installed, serves the files with the same certificate: a server
// fast enough that the clients, not the server, set the pace.
class NginxServer {
public:
    NginxServer(const std::string &dir, const std::string &certDir, const std::string &files)
    {
        const int free = freePort();
        if (free <= 0 || access("/usr/sbin/nginx", X_OK) != 0)
            return;
        mkdir((dir + "/nginx").c_str(), 0700);
        const std::string conf = dir + "/nginx/nginx.conf";
        std::ofstream(conf) << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                            << "pid " << dir << "/nginx/nginx.pid;\nerror_log " << dir << "/nginx/error.log;\n"
                            << "events {}\nhttp {\n  access_log off;\n"
                            << "  client_body_temp_path " << dir << "/nginx;\n  proxy_temp_path " << dir << "/nginx;\n"
                            << "  fastcgi_temp_path " << dir << "/nginx;\n  uwsgi_temp_path " << dir << "/nginx;\n"
                            << "  scgi_temp_path " << dir << "/nginx;\n"
                            << "  server {\n    listen 127.0.0.1:" << free << " ssl;\n"
                            << "    ssl_certificate " << certDir << "/server.pem;\n"
                            << "    ssl_certificate_key " << certDir << "/server.key;\n"
                            << "    root " << files << ";\n    location /files/ { alias " << files << "/; }\n  }\n}\n";
        if (!m_process.start({"/usr/sbin/nginx", "-p", dir + "/nginx", "-e", dir + "/nginx/error.log", "-c", conf}))
            return;
        for (int i = 0; i < 200 && !m_process.wait(10); ++i) {
            if (accepts(free)) {
                m_port = free;
                return;
            }
        }
    }
    int port() const { return m_port; }

private:
    static int freePort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        int port = -1;
        if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        close(fd);
        return port;
    }
    static bool accepts(int port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        const bool ok = connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        close(fd);
        return ok;
    }
    int m_port = 0;
    tessaro::Process m_process;
};

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Each figure is its own median; a failed run fails the whole line.
Run median(const std::vector<Run> &runs)
{
    Run m;
    std::vector<double> seconds, cpu, peak, queued, transfer;
    m.ok = !runs.empty();
    for (const Run &r : runs) {
        m.ok = m.ok && r.ok;
        seconds.push_back(r.seconds);
        cpu.push_back(r.cpuSeconds);
        queued.push_back(r.queuedSeconds);
        transfer.push_back(r.transferSeconds);
        peak.push_back(static_cast<double>(r.peakKiB));
    }
    m.seconds = medianOf(seconds);
    m.cpuSeconds = medianOf(cpu);
    m.queuedSeconds = medianOf(queued);
    m.transferSeconds = medianOf(transfer);
    m.peakKiB = static_cast<long>(medianOf(peak));
    return m;
}

int envInt(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    const int parsed = value ? std::atoi(value) : 0;
    return parsed > 0 ? parsed : fallback;
}

void print(const char *name, size_t mib, const Run &run, double ratio = 1.0, double transferRatio = 1.0)
{
    const double rate = run.seconds > 0 ? mib / run.seconds : 0;
    std::printf("%-22s %4zu MiB %6.3f s %6.1f MiB/s  ratio %.2f  transfer %6.3f s ratio %.2f  cpu %5.3f s  "
                "queued %5.3f s  peak RSS %6ld KiB%s\n",
                name, mib, run.seconds, rate, ratio, run.transferSeconds, transferRatio, run.cpuSeconds,
                run.queuedSeconds, run.peakKiB, run.ok ? "" : "  FAILED");
}


// A class's download, the object made first; the time of the call alone goes to *seconds.
template <typename Call>
bool timedCall(double *seconds, Call call)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = call();
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

struct Flavour {
    const char *name;
    bool (*download)(const std::string &url, const std::string &out, double *seconds);
};
const Flavour flavours[] = {
    {"request-record class",
     [](const std::string &url, const std::string &out, double *seconds) {
         myminifactory::NetworkManager manager;
         myminifactory::RequestParam param;
         myminifactory::ResponseResult result;
         return timedCall(seconds, [&] { return manager.download(url, out, param, result) == 0; });
     }},
    {"maker-cloud class",
     [](const std::string &url, const std::string &out, double *seconds) {
         ::NetworkManager manager(0);
         return timedCall(seconds, [&] { return manager.download(url, out, nullptr, nullptr) == 0; });
     }},
    {"download helper",
     [](const std::string &url, const std::string &out, double *seconds) {
         DownLoadFile helper(0, 0);
         return timedCall(seconds, [&] { return helper.downloadSaveToFile(url, out, nullptr, nullptr) == 0; });
     }},
};
constexpr size_t kFlavours = sizeof(flavours) / sizeof(flavours[0]);

// A class's download runs in a fork of this program: like the product, a
// process that already has its libraries loaded.
Run classRun(size_t index, const std::string &url, const std::string &out)
{
    const Run run = measure([&](int timeFd) {
        double seconds = 0;
        const bool ok = flavours[index].download(url, out, &seconds);
        const std::string text = std::to_string(seconds);
        return ok && write(timeFd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    });
    std::remove(out.c_str());
    return run;
}

int run(const std::string &dir)
{
    testhttps::TestHttpsServer server(dir + "/server");
    if (!server.ok()) {
        std::fprintf(stderr, "server: %s\n", server.error().c_str());
        return 1;
    }
    httpcore::setCaBundle(server.caPath());
    server.makeFile("large.bin", kLargeMiB * kMiB);
    server.makeFile("small.bin", kSmallMiB * kMiB);
    const std::string out = dir + "/out.bin";

    const std::string certDir = dir + "/server";
    NginxServer nginx(dir, certDir, server.filesDir());
    const std::string base = nginx.port() > 0 ? "https://127.0.0.1:" + std::to_string(nginx.port())
                                              : server.url("");
    std::printf("server: %s\n", nginx.port() > 0 ? "nginx" : "python (nginx not installed)");
    const int rounds = envInt("TESSARO_BENCH_ROUNDS", kRounds);
    if (std::getenv("TESSARO_BENCH_HOLD")) {
        // Keeps the servers up for experiments by hand until a line comes on stdin.
        std::printf("%s/files/large.bin %s\n", base.c_str(), server.caPath().c_str());
        std::fflush(stdout);
        std::getchar();
        return 0;
    }
    // TESSARO_BENCH_ONLY names one client ("curl" or a word of a class's name)
    // run in this process, for a profiler.
    const char *only = std::getenv("TESSARO_BENCH_ONLY");
    for (size_t mib : {kSmallMiB, kLargeMiB}) {
        const std::string url = base + (mib == kLargeMiB ? "/files/large.bin" : "/files/small.bin");
        if (only) {
            for (size_t i = 0; i < kFlavours; ++i) {
                if (std::strstr(flavours[i].name, only)) {
                    const auto start = std::chrono::steady_clock::now();
                    const bool ok = flavours[i].download(url, out, nullptr);
                    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::printf("%-26s %4zu MiB  %7.3f s%s\n", flavours[i].name, mib, s, ok ? "" : "  FAILED");
                    std::remove(out.c_str());
                }
            }
            if (std::strcmp(only, "curl") == 0)
                print("curl tool", mib, curlTool(server, url, out));
            continue;
        }
        // Every round runs curl and each class once, starting each round with a
        // different client, so that all see the same machine; the ratio of a
        // class is taken against curl's run in the same round.
        std::vector<Run> reference;
        std::vector<std::vector<Run>> runs(kFlavours);
        std::vector<std::vector<double>> ratios(kFlavours), transferRatios(kFlavours);
        for (int round = 0; round < rounds; ++round) {
            Run curlRun;
            std::vector<Run> classRuns(kFlavours);
            for (size_t k = 0; k <= kFlavours; ++k) {
                const size_t who = (k + round) % (kFlavours + 1);
                if (who == kFlavours) {
                    curlRun = curlTool(server, url, out);
                } else {
                    classRuns[who] = classRun(who, url, out);
                }
            }
            reference.push_back(curlRun);
            for (size_t i = 0; i < kFlavours; ++i) {
                runs[i].push_back(classRuns[i]);
                if (curlRun.ok && classRuns[i].ok) {
                    ratios[i].push_back(curlRun.seconds / classRuns[i].seconds);
                    transferRatios[i].push_back(curlRun.transferSeconds / classRuns[i].transferSeconds);
                }
            }
        }
        const Run curlMedian = median(reference);
        print("curl tool (baseline)", mib, curlMedian);
        for (size_t i = 0; i < kFlavours; ++i)
            print(flavours[i].name, mib, median(runs[i]), medianOf(ratios[i]), medianOf(transferRatios[i]));
    }
    std::printf("medians of %d alternating rounds; ratio: median over rounds of curl's time / the class's time,\n"
                "whole client run (curl's exec and start-up count against curl; a class runs in a fork)\n"
                "and transfer alone (curl's time_total against the class's download call)\n",
                rounds);
    std::printf("peak RSS must stay flat between %zu and %zu MiB; ratio target 0.9 or more\n", kSmallMiB, kLargeMiB);
    return 0;
}

}  // namespace

int main()
{
    char pattern[] = "/tmp/tessaro-bench-http-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        return 1;
    const int rc = run(dir);  // the servers have stopped when it returns
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return rc;
}
