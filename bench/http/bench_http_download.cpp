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

// The curl tool in a child of its own, so that its peak memory is measured the same way.
Run curlTool(const testhttps::TestHttpsServer &server, const std::string &url, const std::string &out)
{
    const Run run = measure([&] {
        const std::string ca = server.caPath();
        execlp("curl", "curl", "-sS", "--fail", "--cacert", ca.c_str(), "-o", out.c_str(), url.c_str(),
               static_cast<char *>(nullptr));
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

void print(const char *name, size_t mib, const Run &run, const Run &reference)
{
    const double rate = run.seconds > 0 ? mib / run.seconds : 0;
    const double refRate = reference.seconds > 0 ? mib / reference.seconds : 0;
    std::printf("%-26s %4zu MiB  %7.3f s  %8.1f MiB/s  ratio to curl %.2f  peak RSS %6ld KiB%s\n", name, mib,
                run.seconds, rate, refRate > 0 ? rate / refRate : 0.0, run.peakKiB, run.ok ? "" : "  FAILED");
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

    const std::string certDir = dir + "/server";
    NginxServer nginx(dir, certDir, server.filesDir());
    const std::string base = nginx.port() > 0 ? "https://127.0.0.1:" + std::to_string(nginx.port())
                                              : server.url("");
    std::printf("server: %s\n", nginx.port() > 0 ? "nginx" : "python (nginx not installed)");
    for (size_t mib : {kSmallMiB, kLargeMiB}) {
        const std::string url = base + (mib == kLargeMiB ? "/files/large.bin" : "/files/small.bin");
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
