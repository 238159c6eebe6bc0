#pragma once
// Starts the scripted Polar Cloud service (peer/polar_peer.js on Node.js) over
// TLS on loopback, with a certificate authority made by the openssl tool for
// the test process, and steers it through its /ctl/ routes.
#include "platform/process.h"

#include <json/json.h>

#include <functional>

#include <string>
#include <vector>

namespace polartest {

// The test process's authority (made once); also exported as TESSARO_CA_BUNDLE.
std::string testAuthority(const std::string &dir);

// The printer's key pair in optDir (key.priv, key.pub) as the system image's key
// script makes it, unless it is there already. Empty, or which program failed
// and what it printed.
std::string deviceKeyPair(const std::string &optDir);

class PolarPeer {
public:
    struct Options {
        int version = 4;                                  // socket.io server 2 or 4
        std::string subjectAltName = "IP:127.0.0.1,DNS:localhost";
        int pingIntervalMs = 1000;
        int pingTimeoutMs = 2000;
    };
    PolarPeer(const std::string &workDir, const Options &options);
    ~PolarPeer();

    bool start(int port = 0);  // 0: a free port
    void stop();
    bool restart() { stop(); return start(m_port); }
    bool ok() const { return m_port > 0 && m_process.running(); }
    const std::string &error() const { return m_error; }
    int port() const { return m_port; }
    std::string url(const std::string &path = std::string()) const;
    std::string filesDir() const { return m_dir + "/files"; }
    int version() const { return m_options.version; }

    bool config(const std::string &json);
    bool emitEvent(const std::string &event, const std::string &jsonData);
    bool disconnectAll();  // the server sends every client away
    bool release();        // job files held by "holdFiles" and "getUrl" answers held by "hold" are answered
    void clear();
    Json::Value events();
    std::vector<Json::Value> eventsNamed(const std::string &name);
    Json::Value uploads();
    int clients();

private:
    std::string control(const std::string &path, const std::string &postBody, bool post);
    std::string m_dir;
    Options m_options;
    std::string m_error;
    int m_port = 0;
    tessaro::Process m_process;
};

// Waits on the event loop until done() or the time is up.
bool waitFor(const std::function<bool()> &done, int ms = 20000);

}  // namespace polartest
