#pragma once
// The MyMiniFactory peers of the tests: mosquitto on a free loopback port with
// a password file and an ACL written here (the printer's user and API key, and
// a "service" user that plays the service's side), a Paho client as that
// service, and the HTTPS web API (mmf_service.py) with its own authority.
#include "TestHttpsServer.h"
#include "cloudprinter/myminifactory/MyMiniFactory.h"
#include "platform/process.h"

#include <MQTTClient.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mmftest {

constexpr const char *kUser = "vantrel_id";
constexpr const char *kApiKey = "3f2b8c1e-5d4a-4e6f-9a7b-1c2d3e4f5a6b";
constexpr const char *kToken = "tok-123";
constexpr const char *kPairing = "https://pair.example/p?c=R2D2C3";

std::string freshDir(const std::string &tag);
int freePort();
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &content);

class Broker {
public:
    explicit Broker(const std::string &dir, const std::string &token = kToken);
    ~Broker();
    bool start();  // on the same port every time
    void stop();
    bool ok() const { return m_error.empty() && m_process && m_process->running(); }
    // Which program failed and what it printed.
    const std::string &error() const { return m_error; }
    int port() const { return m_port; }
    std::string url() const { return "tcp://127.0.0.1:" + std::to_string(m_port); }

private:
    std::string m_dir;
    int m_port;
    std::string m_error;
    std::unique_ptr<tessaro::Process> m_process;
};

// The service's side of the MQTT link: sees every status report and sends commands.
class ServiceSide {
public:
    explicit ServiceSide(const std::string &brokerUrl);
    ~ServiceSide();
    bool connect();
    bool sendCommand(const std::string &json, const std::string &token = kToken);
    std::vector<std::string> reports();
    // Waits until a report satisfies the test; the reports seen so far in out.
    bool waitReport(const std::function<bool(const std::string &)> &match, int ms = 20000);
    void clear();

private:
    static int arrived(void *self, char *topic, int, MQTTClient_message *message);
    static void lost(void *, char *) {}
    std::string m_url;
    MQTTClient m_client = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_reports;
};

// The web API; its answers follow the files "mode" and "filemode" in its folder.
class WebApi {
public:
    explicit WebApi(const std::string &dir);
    bool ok() const { return m_server.ok(); }
    const std::string &error() const { return m_server.error(); }
    std::string origin() const { return m_server.url(""); }
    void setMode(const std::string &mode);
    void setFileMode(const std::string &mode);
    void putJob(const std::string &taskId, const std::string &content);
    std::vector<testhttps::RecordedRequest> requests() const { return m_server.requests(); }
    void clearRequests() { m_server.clearRequests(); }

private:
    testhttps::TestHttpsServer m_server;
};

// The library's environment on these peers.
myminifactory::Environment environment(const WebApi &api, const Broker &broker,
                                       const std::string &apiKey = kApiKey);
// The installation file that points the product's own construction at them.
void writeEnvironmentFile(const WebApi &api, const Broker &broker);

bool waitUntil(const std::function<bool()> &done, int ms = 20000);

}  // namespace mmftest
