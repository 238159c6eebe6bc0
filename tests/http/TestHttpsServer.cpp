/*
 * Gives a test an HTTPS server of its own: the constructor makes a certificate authority and a
 * server certificate with openssl, starts the Python script as a child process and waits until a
 * port number appears in a file. Nothing is thrown when one of these steps fails; the port stays 0
 * and an error text is kept, so a test must look at ok() first. From then on both sides share the
 * work folder: makeFile() puts content where the server looks for it, and requests() reads the log
 * it writes.
 */
#include "TestHttpsServer.h"

#include "fixturetool.h"

#include <json/json.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testhttps {

namespace {

std::string python()
{
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

bool run(const std::vector<std::string> &argv, std::string &error)
{
    const testsupport::ToolRun r = testsupport::runTool(argv);
    if (!r.ok())
        error = r.failure;
    return r.ok();
}

}  // namespace

// Names are stored in lower case and compared exactly, so ask for them that way. A missing header
// and an empty one give the same result.
std::string RecordedRequest::header(const std::string &name) const
{
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

void clearProxyEnvironment()
{
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    // The asterisk switches proxies off for all hosts, and child processes such as curl inherit
    // the setting.
    setenv("no_proxy", "*", 1);
}

TestHttpsServer::TestHttpsServer(const std::string &workDir) : TestHttpsServer(workDir, TESSARO_HTTPS_SERVER_SCRIPT) {}

TestHttpsServer::TestHttpsServer(const std::string &workDir, const std::string &script) : m_dir(workDir)
{
    clearProxyEnvironment();
    mkdir(m_dir.c_str(), 0755);
    mkdir(filesDir().c_str(), 0755);
    if (!makeCertificates())
        return;
    const std::string portFile = m_dir + "/port";
    // A port file left by an earlier run would be taken for this server's port.
    unlink(portFile.c_str());
    if (!m_process.start({python(), script, "--cert", m_dir + "/server.pem", "--key",
                          m_dir + "/server.key", "--root", filesDir(), "--log", m_dir + "/requests.log",
                          "--port-file", portFile})) {
        m_error = "cannot start the server: " + m_process.result().errorText;
        return;
    }
    // However long a busy machine takes to start it, as long as it runs.
    const int limitMs = testsupport::msLeftInTest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // A negative limit means no limit; the deadline, then already past, is not looked at.
    while (limitMs < 0 || std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile);
        int port = 0;
        if (in >> port && port > 0) {
            m_port = port;
            return;
        }
        // Pauses up to 20 ms between looks at the file, and ends the loop early if the server has
        // died.
        if (m_process.wait(20)) {
            m_error = "the server (" + script + ") ended at start";
            return;
        }
    }
    m_error = "the server (" + script + ") had not started when the test's time ran out";
}

TestHttpsServer::~TestHttpsServer() = default;  // the process object kills the server

bool TestHttpsServer::makeCertificates()
{
    const std::string d = m_dir + "/";
    {
        // The inner block closes the file, so its text is written out before openssl reads it. The
        // address in subjectAltName must match the one in url(), or clients reject the
        // certificate.
        std::ofstream ext(d + "server.ext");
        ext << "basicConstraints=CA:FALSE\n"
               "keyUsage=digitalSignature,keyEncipherment\n"
               "extendedKeyUsage=serverAuth\n"
               "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
    }
    // The order matters: the last command signs the request of the second with the key of the
    // first. A failure stops the chain, so m_error keeps the text of the command that failed.
    return run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", d + "ca.key", "-out", d + "ca.pem", "-days", "2", "-subj", "/CN=Transfer Test CA",
                "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
               m_error) &&
           run({"openssl", "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", d + "server.key", "-out", d + "server.csr", "-subj", "/CN=127.0.0.1"},
               m_error) &&
           run({"openssl", "x509", "-req", "-in", d + "server.csr", "-CA", d + "ca.pem", "-CAkey", d + "ca.key",
                "-CAcreateserial", "-out", d + "server.pem", "-days", "2", "-extfile", d + "server.ext"},
               m_error);
}

std::string TestHttpsServer::url(const std::string &pathAndQuery) const
{
    return "https://127.0.0.1:" + std::to_string(m_port) + pathAndQuery;
}

std::string TestHttpsServer::makeFile(const std::string &name, size_t size)
{
    std::string content(size, '\0');
    // The seed depends on the size alone, so two files of equal size have equal content whatever
    // their names.
    uint32_t x = 2463534242u ^ static_cast<uint32_t>(size);
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        content[i] = static_cast<char>(x);
    }
    std::ofstream(filesDir() + "/" + name, std::ios::binary | std::ios::trunc) << content;
    return content;
}

std::vector<RecordedRequest> TestHttpsServer::requests() const
{
    std::vector<RecordedRequest> out;
    std::ifstream in(m_dir + "/requests.log");
    std::string line;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    while (std::getline(in, line)) {
        Json::Value v;
        // Skips a line that is not a whole JSON object, such as one still being written.
        if (!reader->parse(line.data(), line.data() + line.size(), &v, nullptr) || !v.isObject())
            continue;
        RecordedRequest r;
        r.method = v["method"].asString();
        r.path = v["path"].asString();
        r.body = v["body"].asString();
        for (const std::string &name : v["headers"].getMemberNames())
            r.headers[name] = v["headers"][name].asString();
        out.push_back(r);
    }
    return out;
}

void TestHttpsServer::clearRequests()
{
    std::ofstream(m_dir + "/requests.log", std::ios::trunc);
}

tessaro::ProcessResult runCurl(const std::vector<std::string> &args)
{
    std::vector<std::string> argv{"curl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return testsupport::runTool(argv).result;
}

}  // namespace testhttps
