/*
 * Makes the certificates with openssl, runs the scripted service as a node process and talks to it
 * over HTTPS. testAuthority must have succeeded before a PolarPeer is constructed, and start must
 * have returned true before any control request, because it learns the port. Setup failures are
 * kept as text in m_error, while a failed control request comes back as an empty string, which
 * callers turn into false or a null JSON value.
 */
#include "polarpeer.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "fixturetool.h"
#include "platform/timescale.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

namespace polartest {

namespace {

// Touches error only on failure, so calls can be chained with && and the first failure's text
// remains.
bool run(const std::vector<std::string> &argv, std::string &error)
{
    const testsupport::ToolRun r = testsupport::runTool(argv);
    if (!r.ok())
        error = r.failure;
    return r.ok();
}

// Set only once the authority exists, so an empty value also means "not made yet".
std::string g_caDir;
std::string g_caError;  // why the authority could not be made

// The parser's verdict is not passed on: the empty text of a failed request gives a null value,
// which iterates as an empty list and reads as 0.
Json::Value parse(const std::string &text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value v;
    reader->parse(text.data(), text.data() + text.size(), &v, nullptr);
    return v;
}

}  // namespace

// Checks done() before the clock, so it is tried at least once even with ms at 0. The limit is
// real time, whatever the time scale.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Outside a running event loop processEvents leaves deleteLater objects alive, so their
        // deletion is sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        usleep(2000);
    }
    return true;
}

// Later calls return the first authority and ignore dir. After a failure the result is empty and
// the next call tries again.
std::string testAuthority(const std::string &dir)
{
    if (!g_caDir.empty())
        return g_caDir + "/ca.pem";
    mkdir(dir.c_str(), 0755);
    std::string &error = g_caError;
    const std::string d = dir + "/";
    // The key is left unencrypted so that openssl asks for no passphrase, and keyCertSign is what
    // entitles this certificate to sign the peers' ones.
    if (!run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
              "-keyout", d + "ca.key", "-out", d + "ca.pem", "-days", "2", "-subj", "/CN=Polar Test CA", "-addext",
              "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
             error))
        return std::string();
    g_caDir = dir;
    setenv("TESSARO_CA_BUNDLE", (d + "ca.pem").c_str(), 1);
    // A proxy taken from the surrounding environment could otherwise receive the requests meant
    // for loopback.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    return d + "ca.pem";
}

// Only key.priv is looked for; optDir must exist, as openssl creates no directories.
std::string deviceKeyPair(const std::string &optDir)
{
    if (access((optDir + "/key.priv").c_str(), R_OK) == 0)
        return std::string();
    std::string error;
    // The public key is derived from the private one, so the second command runs only if the first
    // succeeded.
    run({"openssl", "genrsa", "-out", optDir + "/key.priv", "2048"}, error) &&
        run({"openssl", "rsa", "-in", optDir + "/key.priv", "-pubout", "-out", optDir + "/key.pub"}, error);
    return error;
}

PolarPeer::PolarPeer(const std::string &workDir, const Options &options) : m_dir(workDir), m_options(options)
{
    mkdir(m_dir.c_str(), 0755);
    mkdir(filesDir().c_str(), 0755);
    if (g_caDir.empty()) {
        m_error = "no test authority: " + g_caError;
        return;
    }
    const std::string d = m_dir + "/";
    {
        std::ofstream ext(d + "server.ext");
        ext << "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
               "extendedKeyUsage=serverAuth\nsubjectAltName="
            << m_options.subjectAltName << "\n";
    }
    const std::string ca = g_caDir + "/";
    // Makes a fresh key and a signing request, then has the authority sign it with the extensions
    // above.
    run({"openssl", "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         d + "server.key", "-out", d + "server.csr", "-subj", "/CN=polar peer"},
        m_error) &&
        run({"openssl", "x509", "-req", "-in", d + "server.csr", "-CA", ca + "ca.pem", "-CAkey", ca + "ca.key",
             "-CAcreateserial", "-out", d + "server.pem", "-days", "2", "-extfile", d + "server.ext"},
            m_error);
}

PolarPeer::~PolarPeer() { stop(); }

bool PolarPeer::start(int port)
{
    const std::string portFile = m_dir + "/port";
    // On a restart the old file still names a port; read too early, it would pass for the new
    // process being ready.
    unlink(portFile.c_str());
    const std::string peerDir = TESSARO_POLAR_PEER_DIR;
    if (!run({"sh", peerDir + "/ensure_modules.sh"}, m_error))
        return false;
    tessaro::ProcessOptions options;
    options.workingDir = peerDir;
    if (!m_process.start({"node", peerDir + "/polar_peer.js", "--version", std::to_string(m_options.version),
                          "--cert", m_dir + "/server.pem", "--key", m_dir + "/server.key", "--files", filesDir(),
                          "--port", std::to_string(port), "--port-file", portFile, "--ping-interval",
                          std::to_string(m_options.pingIntervalMs), "--ping-timeout",
                          std::to_string(m_options.pingTimeoutMs)},
                         options)) {
        m_error = "cannot start node: " + m_process.result().errorText;
        return false;
    }
    // However long a busy machine takes to start node, as long as it runs.
    const int limitMs = testsupport::msLeftInTest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (limitMs < 0 || std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile);
        int p = 0;
        // A file that is missing or still empty fails the read, and the loop tries again.
        if (in >> p && p > 0) {
            m_port = p;
            return true;
        }
        // Serves as the pause between two looks at the file and as the check that node is still
        // alive.
        if (m_process.wait(20)) {
            m_error = "the peer (node polar_peer.js) ended at start";
            return false;
        }
    }
    m_error = "the peer (node polar_peer.js) had not started when the test's time ran out";
    return false;
}

// SIGKILL gives node no chance to say goodbye to its clients. m_port is kept, so that restart can
// ask for the same port.
void PolarPeer::stop()
{
    if (m_process.running()) {
        m_process.kill(SIGKILL);
        m_process.wait(5000);
    }
}

std::string PolarPeer::url(const std::string &path) const
{
    return "https://127.0.0.1:" + std::to_string(m_port) + path;
}

// Empty for a transfer that fails, a status other than 200 or an empty body alike.
std::string PolarPeer::control(const std::string &path, const std::string &postBody, bool post)
{
    httpcore::TextRequest request;
    request.method = post ? httpcore::TextRequest::Method::Post : httpcore::TextRequest::Method::Get;
    request.body = postBody;
    request.headers.push_back("Content-Type: application/json");
    // Transfer limits run on the time and silence scales; the control requests
    // keep 20 real seconds, also before the first byte (a TLS handshake on a
    // busy machine).
    const double scale = std::max(tessaro::timeScale(), 0.001);
    // Dividing cancels the scaling applied later: at a time scale of 0.1 the limit is 201 s, which
    // shrinks to about 20 real seconds. The floor of 0.001 prevents a division by zero, and the
    // added 1 makes up for the truncation.
    request.limits.timeoutSeconds = static_cast<long>(20 / scale) + 1;
    request.stallLimitMs = static_cast<int64_t>(20000 / std::max(tessaro::silenceScale(), 0.001)) + 1;
    const httpcore::TextResult r = httpcore::runTextTransfer(url(path), request);
    return r.status == 200 ? r.body.text() : std::string();
}

bool PolarPeer::config(const std::string &json) { return !control("/ctl/config", json, true).empty(); }

// Both arguments go into the message unescaped, so jsonData must be valid JSON: a plain string
// needs its own quotes, while an object goes in as it is.
bool PolarPeer::emitEvent(const std::string &event, const std::string &jsonData)
{
    return !control("/ctl/emit", "{\"event\":\"" + event + "\",\"data\":" + jsonData + "}", true).empty();
}

bool PolarPeer::disconnectAll() { return !control("/ctl/disconnect", "{}", true).empty(); }

bool PolarPeer::release() { return !control("/ctl/release", "{}", true).empty(); }

void PolarPeer::clear() { control("/ctl/clear", "{}", true); }

Json::Value PolarPeer::events() { return parse(control("/ctl/events", "", false)); }

// Every call fetches the whole record again, so two calls may differ; keep one result when several
// checks must agree.
std::vector<Json::Value> PolarPeer::eventsNamed(const std::string &name)
{
    std::vector<Json::Value> out;
    const Json::Value all = events();
    for (const Json::Value &e : all)
        if (e["event"].asString() == name)
            out.push_back(e);
    return out;
}

Json::Value PolarPeer::uploads() { return parse(control("/ctl/uploads", "", false)); }

// Also 0 when the request itself fails.
int PolarPeer::clients() { return parse(control("/ctl/clients", "", false))["count"].asInt(); }

}  // namespace polartest
