/*
 * Sets up the peers the tests run against, and the small helpers they share. A broker object
 * writes passwords, access rules and configuration into its directory, starts mosquitto on them
 * and keeps one port for its lifetime, so URLs stay valid across a stop and start. The service
 * side is a Paho client whose callback stores reports on the library's thread; one mutex guards
 * them, and the test thread copies them or waits for them. The web API is steered through files
 * its server reads. Both environment functions pass the peers' addresses on, so the peers have to
 * exist first.
 */
#include "mmfpeers.h"

#include "fixturetool.h"
#include "peerfiles.h"

#include "platform/rootpath.h"

#include <arpa/inet.h>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mmftest {

// mkdtemp replaces the six X in place and creates the directory, so two calls with one tag get
// different directories. An empty string means that it failed.
std::string freshDir(const std::string &tag)
{
    char pattern[256];
    snprintf(pattern, sizeof pattern, "%s/mmf-%s-XXXXXX", std::filesystem::temp_directory_path().c_str(),
             tag.c_str());
    return mkdtemp(pattern) != nullptr ? pattern : std::string();
}

int freePort()
{
    // Port 0, left by the zeroed address, lets the kernel choose, and getsockname reads the choice
    // back. The socket is closed again, so the number is not reserved: the caller binds it, or
    // uses it as an address where nobody listens.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

std::string readFile(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string &path, const std::string &content)
{
    testsupport::replaceFile(path, content);
}

// The condition is tested before the clock, so it runs at least once even with 0 ms. The thread
// sleeps between tests and handles no Qt events: waiting for a queued signal here would run into
// the timeout.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

namespace {
std::string userName()
{
    const passwd *pw = getpwuid(geteuid());
    return pw != nullptr ? pw->pw_name : "root";
}

bool portAccepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}
}  // namespace

// Nothing is thrown when a step fails. The reason stays in m_error, which is not cleared again, so
// ok() remains false even if a later start succeeds.
Broker::Broker(const std::string &dir, const std::string &token) : m_dir(dir), m_port(freePort())
{
    const std::string passwd = m_dir + "/passwd";
    // The file must exist first: without -c, mosquitto_passwd adds a user to an existing file and
    // does not create one.
    writeFile(passwd, "");
    for (const auto &login : {std::make_pair(kUser, kApiKey), std::make_pair("service", "service-secret")}) {
        const testsupport::ToolRun r = testsupport::runTool({"mosquitto_passwd", "-b", passwd, login.first, login.second});
        if (!r.ok())
            m_error = r.failure;
    }
    // With the default token the printer's user may read /printers/tok-123 and write /printers,
    // nothing else. A client that subscribes to another topic therefore gets no commands.
    writeFile(m_dir + "/acl", "user " + std::string(kUser) + "\ntopic read /printers/" + token +
                                  "\ntopic write /printers\n\nuser service\ntopic readwrite /printers/#\n"
                                  "topic readwrite /printers\n");
    writeFile(m_dir + "/mosquitto.conf", "listener " + std::to_string(m_port) + " 127.0.0.1\n"
                                         "allow_anonymous false\npersistence false\n"
                                         // Stays the test's own user: the files are owner-only.
                                         "user " + userName() + "\n"
                                         "password_file " + passwd + "\nacl_file " + m_dir + "/acl\n"
                                         "log_dest file " + m_dir + "/mosquitto.log\n");
    chmod(passwd.c_str(), 0600);
    start();
}

Broker::~Broker() { stop(); }

bool Broker::start()
{
    m_process = std::make_unique<tessaro::Process>();
    tessaro::ProcessOptions options;
    options.captureOutput = true;
    // /usr/sbin is often missing from an ordinary user's PATH, so that place is tried before the
    // bare name.
    const char *exe = access("/usr/sbin/mosquitto", X_OK) == 0 ? "/usr/sbin/mosquitto" : "mosquitto";
    // The broker dies with the test: a test that crashes must not leave it holding
    // the test runner's output pipe open.
    if (!m_process->start({"setpriv", "--pdeathsig", "KILL", exe, "-c", m_dir + "/mosquitto.conf"}, options)) {
        m_error = std::string("cannot start ") + exe + ": " + m_process->result().errorText;
        return false;
    }
    // However long a busy machine takes to start it, as long as it runs.
    const int limitMs = testsupport::msLeftInTest();
    // The wait ends when the port accepts or the process has ended, so a broker that dies at once
    // costs no waiting. running() then tells the two apart. A negative limit becomes INT_MAX,
    // about 24 days.
    if (waitUntil([this] { return portAccepts(m_port) || m_process->wait(0); }, limitMs < 0 ? INT_MAX : limitMs) &&
        m_process->running())
        return true;
    // An error from mosquitto_passwd is kept, as it came first and may be the cause of this one.
    if (m_error.empty())
        m_error = std::string(exe) + (m_process->running() ? " did not listen in the test's time" : " ended at start") +
                  "; it printed: \"" + m_process->result().output + "\"";
    return false;
}

void Broker::stop()
{
    if (m_process && m_process->running()) {
        m_process->kill(SIGTERM);
        m_process->wait(10000);
    }
    m_process.reset();
}

ServiceSide::ServiceSide(const std::string &brokerUrl) : m_url(brokerUrl) {}

ServiceSide::~ServiceSide()
{
    // The disconnect comes first, while the mutex and the report list that the callback uses still
    // exist.
    if (m_client != nullptr) {
        MQTTClient_disconnect(m_client, 1000);
        MQTTClient_destroy(&m_client);
    }
}

// Can be called again: the handle is created once, a lost connection is made anew, and a live one
// just repeats the subscription.
bool ServiceSide::connect()
{
    if (m_client == nullptr) {
        if (MQTTClient_create(&m_client, m_url.c_str(), "service-side", MQTTCLIENT_PERSISTENCE_NONE, nullptr) != 0)
            return false;
        // Paho accepts callbacks only while the client is disconnected, so they are set before the
        // first connect.
        MQTTClient_setCallbacks(m_client, this, &lost, &arrived, nullptr);
    }
    MQTTClient_connectOptions o = MQTTClient_connectOptions_initializer;
    o.username = "service";
    o.password = "service-secret";
    o.keepAliveInterval = 10;
    o.connectTimeout = 10;
    if (MQTTClient_isConnected(m_client))
        return MQTTClient_subscribe(m_client, "/printers", 0) == 0;
    // A loaded machine's broker, just (re)started, may refuse or drop the first
    // attempts: the service side tries for a minute before it gives up.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (MQTTClient_connect(m_client, &o) != 0) {
        // The clock is read after a failed attempt, so an attempt begun at 59 s can still use its
        // 10 s timeout and end near 69 s.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return MQTTClient_subscribe(m_client, "/printers", 0) == 0;
}

// Runs on Paho's thread. The payload has no closing zero, hence the explicit length. Returning 1
// tells Paho the message was taken, which makes freeing it and the topic this function's duty.
int ServiceSide::arrived(void *self, char *topic, int, MQTTClient_message *message)
{
    auto *s = static_cast<ServiceSide *>(self);
    {
        std::lock_guard<std::mutex> lock(s->m_mutex);
        s->m_reports.emplace_back(static_cast<const char *>(message->payload), message->payloadlen);
    }
    s->m_wake.notify_all();
    MQTTClient_freeMessage(&message);
    MQTTClient_free(topic);
    return 1;
}

bool ServiceSide::sendCommand(const std::string &json, const std::string &token)
{
    const std::string topic = "/printers/" + token;
    // QoS 1, not retained, and no delivery token: true means that Paho accepted the message, not
    // that the printer has it. A client that subscribes later does not get it.
    return MQTTClient_publish(m_client, topic.c_str(), static_cast<int>(json.size()), json.data(), 1, 0, nullptr) == 0;
}

std::vector<std::string> ServiceSide::reports()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
}

bool ServiceSide::waitReport(const std::function<bool(const std::string &)> &match, int ms)
{
    // The match runs with m_mutex held, so it must not call reports() or clear(), which would
    // deadlock. Reports already stored count too.
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        for (const auto &r : m_reports)
            if (match(r))
                return true;
        return false;
    });
}

void ServiceSide::clear()
{
    // A report still on its way can arrive after this and be stored.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.clear();
}

WebApi::WebApi(const std::string &dir) : m_server(dir, MMF_SERVICE_SCRIPT)
{
    setenv("TESSARO_CA_BUNDLE", m_server.caPath().c_str(), 1);
}

void WebApi::setMode(const std::string &mode) { writeFile(m_server.filesDir() + "/mode", mode); }
void WebApi::setFileMode(const std::string &mode) { writeFile(m_server.filesDir() + "/filemode", mode); }
void WebApi::putJob(const std::string &taskId, const std::string &content)
{
    writeFile(m_server.filesDir() + "/job-" + taskId + ".gcode", content);
}

myminifactory::Environment environment(const WebApi &api, const Broker &broker, const std::string &apiKey)
{
    // The user is fixed but the key is the caller's: one that differs from the broker's password
    // file gets the login refused.
    return myminifactory::Environment{api.origin(), broker.url(), kUser, apiKey};
}

void writeEnvironmentFile(const WebApi &api, const Broker &broker)
{
    const std::string path = tessaro::rootPath(myminifactory::kEnvironmentFile);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeFile(path, "service=" + api.origin() + "\nbroker=" + broker.url() + "\nuser=" + kUser + "\napikey=" +
                        kApiKey + "\n");
}

}  // namespace mmftest
