#pragma once
// Starts https_server.py on a free loopback port with a certificate authority
// and a server certificate made by the openssl tool for this run.
#include "platform/process.h"

#include <map>
#include <string>
#include <vector>

namespace testhttps {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string header(const std::string &name) const;
};

class TestHttpsServer {
public:
    // workDir receives the certificates, the served files ("files/") and the log.
    explicit TestHttpsServer(const std::string &workDir);
    // The same with another server script taking the same arguments.
    TestHttpsServer(const std::string &workDir, const std::string &script);
    ~TestHttpsServer();

    bool ok() const { return m_port > 0; }
    const std::string &error() const { return m_error; }
    int port() const { return m_port; }
    std::string url(const std::string &pathAndQuery) const;
    std::string caPath() const { return m_dir + "/ca.pem"; }
    std::string filesDir() const { return m_dir + "/files"; }

    // Writes a served file of the given size with varying bytes; returns its content.
    std::string makeFile(const std::string &name, size_t size);
    std::vector<RecordedRequest> requests() const;
    void clearRequests();

private:
    bool makeCertificates();
    std::string m_dir;
    std::string m_error;
    int m_port = 0;
    tessaro::Process m_process;
};

// Runs the curl tool, for as long as the test's own limit allows; its exit
// status, standard output and error in output.
tessaro::ProcessResult runCurl(const std::vector<std::string> &args);

// Loopback traffic must never go through a proxy from the environment.
void clearProxyEnvironment();

}  // namespace testhttps
