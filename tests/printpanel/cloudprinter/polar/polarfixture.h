/*
 * Drives a real PolarClient and checks it from two sides: its signals, logged in SignalLog, and
 * what the service heard, read back from the peer's recorded events. A test calls startPeer, then
 * makeClient, then connectRegistered if the printer should already be known; each step relies on
 * the one before. The client works in its own thread, so tests poll both records with waitFor, and
 * what the threads share is atomic or behind a mutex. TearDown stops the client and its thread
 * before the host and the log are destroyed.
 */
#pragma once
// A Polar Cloud client in its own thread against the scripted service, with a
// host over the real print job whose network, addresses and camera the test sets.
#include <algorithm>

#include "Files/polarconfigsavefile.h"
#include "boardchannel.h"
#include "cloudprinter/polar/polarclient.h"
#include "cloudprinter/polar/polarhost.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "polarpeer.h"

#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace polartest {

// Answers from the fields below, or records a call and passes it on; whatever is not overridden
// behaves as in AppPolarHost. The flags are atomic because a test flips them while the client's
// thread is running.
struct TestHost : AppPolarHost {
    std::atomic<bool> network{true}, camera{false}, machinePage{false}, unloadPage{false};
    std::atomic<int> snapshots{0};
    std::mutex mutex;
    // Guarded by mutex, which a test must also hold while it reads the list.
    std::vector<std::pair<std::string, int>> adjusted;
    // Plain strings without a lock: a test that wants other addresses sets them before the client
    // runs.
    QString wifi = QStringLiteral("192.168.1.40"), eth = QStringLiteral("192.168.1.50");

    bool networkConnected() override { return network; }
    bool cameraOpen() override { return camera; }
    // Writes a tiny file between JPEG's start and end markers. The counter makes every picture
    // different: the first holds "JPEG-1", the second "JPEG-2". The temporary stream closes at the
    // end of the statement, so the picture is complete on return.
    void takeSnapshot() override
    {
        ++snapshots;
        std::ofstream(tessaro::rootPath("/data/picture/camera.jpg"), std::ios::binary)
            << "\xff\xd8JPEG-" << snapshots.load() << "\xff\xd9";
    }
    QString wifiIp() override { return wifi; }
    QString ethernetIp() override { return eth; }
    std::string ethernetMac() override { return "02:00:00:AA:BB:CC"; }
    // The flag can only add an open page; while it is false the real host decides. The unload
    // page, by contrast, is wholly the test's.
    bool machinePageOpen() override { return machinePage || AppPolarHost::machinePageOpen(); }
    bool unloadPageOpen() override { return unloadPage; }
    // Records the target as the client passed it, so a test sees the client's own limiting: a
    // requested tool0 of -5 is expected here as 0. The inner scope releases the mutex before the
    // real host is called.
    void adjustNozzleTarget(int c) override
    {
        {
            std::lock_guard<std::mutex> l(mutex);
            adjusted.emplace_back("tool0", c);
        }
        AppPolarHost::adjustNozzleTarget(c);
    }
    void adjustPlatformTarget(int c) override
    {
        {
            std::lock_guard<std::mutex> l(mutex);
            adjusted.emplace_back("bed", c);
        }
        AppPolarHost::adjustPlatformTarget(c);
    }
};

// Signals of the client, as names in arrival order.
struct SignalLog {
    std::mutex mutex;
    std::vector<std::string> names;
    // Runs parallel to names: texts[i] came with names[i]. Both change together under the mutex.
    std::vector<QString> texts;
    void add(const std::string &n, const QString &t = QString())
    {
        std::lock_guard<std::mutex> l(mutex);
        names.push_back(n);
        texts.push_back(t);
    }
    void clear()
    {
        std::lock_guard<std::mutex> l(mutex);
        names.clear();
        texts.clear();
    }
    int count(const std::string &n)
    {
        std::lock_guard<std::mutex> l(mutex);
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
    // Searches from the newest entry back. A null string means either no such signal or one logged
    // without text; count tells them apart.
    QString lastText(const std::string &n)
    {
        std::lock_guard<std::mutex> l(mutex);
        for (size_t i = names.size(); i-- > 0;)
            if (names[i] == n)
                return texts[i];
        return QString();
    }
};

// A file that is missing or cannot be read gives an empty string, not an error.
inline std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The path is absolute because node is started in another working directory, where a relative one
// would point elsewhere. The process id keeps test processes running side by side apart: "ca" in
// process 812 ends in "polar-work-812-ca".
inline std::string absoluteWorkDir(const std::string &name)
{
    char cwd[4096];
    return std::string(getcwd(cwd, sizeof cwd) ? cwd : "/tmp") + "/polar-work-" + std::to_string(getpid()) + "-" + name;
}

class PolarFixture : public ::testing::Test {
protected:
    // Runs once per suite, yet the authority and the key pair are reused when they exist already.
    // The authority has to come before any PolarPeer is built, since it signs the peer's
    // certificate.
    static void SetUpTestSuite()
    {
        testAuthority(absoluteWorkDir("ca"));
        const std::string keys = deviceKeyPair(tessaro::rootPath("/opt"));
        if (!keys.empty())
            ADD_FAILURE() << keys;
        std::filesystem::create_directories(tessaro::rootPath("/data/picture"));
    }

    void startPeer(int version = 4)
    {
        PolarPeer::Options o;
        o.version = version;
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterized tests have a slash in their names, as in "Name/socketio2". Left in, it
        // would mean a nested directory, which the peer's single mkdir cannot create.
        std::replace(name.begin(), name.end(), '/', '-');
        m_peer.reset(new PolarPeer(absoluteWorkDir("peer-" + name), o));
        ASSERT_TRUE(m_peer->start()) << m_peer->error();
        setenv(PolarClient::kUrlEnv, m_peer->url().c_str(), 1);
        // A socket.io 2 server speaks Engine.IO protocol 3, and version 4 speaks protocol 4.
        setenv(PolarClient::kProtocolEnv, version == 2 ? "3" : "4", 1);
    }

    // The host is installed before the thread starts, and the signals are connected before
    // polarCloudStart is called, so the log holds the connection's signals from the first one.
    void makeClient()
    {
        PolarHost::install(&host);
        client = new PolarClient;
        client->moveToThread(&thread);
        thread.start();
        // These lambdas have no receiver object, so Qt runs them directly in the emitting thread,
        // without waiting for the test's event loop. That is why SignalLog locks.
        QObject::connect(client, &PolarClient::sig_conneted_polarcloud, [this] { signals_.add("connected"); });
        QObject::connect(client, &PolarClient::sig_error_close_polarcloud, [this] { signals_.add("errorClose"); });
        QObject::connect(client, &PolarClient::sig_start_Register, [this](QString t) { signals_.add("startRegister", t); });
        QObject::connect(client, &PolarClient::sig_cloudDownloadErrorDialogShow,
                         [this](QString, QString t) { signals_.add("dialog", t); });
        QObject::connect(client, &PolarClient::sig_cloudDownloadProgressShow,
                         [this](QString title, QString) { signals_.add("progressShow", title); });
        QObject::connect(client, &PolarClient::sig_cloudDownloadProgressClose, [this] { signals_.add("progressClose"); });
        QObject::connect(client, &PolarClient::sig_cloudstartprint, [this](QString p) { signals_.add("startprint", p); });
        QObject::connect(client, &PolarClient::sig_cloudprintpause, [this] { signals_.add("pause"); });
        QObject::connect(client, &PolarClient::sig_cloudprintresume, [this] { signals_.add("resume"); });
        QObject::connect(client, &PolarClient::sig_cloudprintcancel, [this] { signals_.add("cancel"); });
        QObject::connect(client, &PolarClient::sig_actionOpenCamera, [this] { signals_.add("openCamera"); });
        QObject::connect(client, &PolarClient::sig_actionCloseCamera, [this] { signals_.add("closeCamera"); });
    }

    // A printer the service knows: its serial number stored, its public key known to the service.
    void connectRegistered()
    {
        auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
        cfg->setPolarSwitch("ON");
        cfg->setPolarSerialNo("ZT000001");
        Json::Value keys;
        keys["keys"]["ZT000001"] = readAll(tessaro::rootPath("/opt/key.pub"));
        // The key must reach the service before the client starts, as the greeting's signature is
        // checked against it.
        ASSERT_TRUE(m_peer->config(Json::FastWriter().write(keys)));
        client->polarCloudStart();
        ASSERT_TRUE(waitFor([&] { return signals_.count("connected") == 1; }));
        // Waits for a first report too, so that the test begins with a client that is already
        // reporting.
        ASSERT_TRUE(waitFor([&] { return !m_peer->eventsNamed("status").empty(); }));
    }

    // The client is stopped while its thread still runs, and deleted only after the thread has
    // ended, as a QObject must not be deleted under a running thread. The host is uninstalled
    // last, when no client can call it.
    void TearDown() override
    {
        if (client) {
            client->polarCloudStop();
            thread.quit();
            thread.wait();
            delete client;
        }
        PolarHost::install(nullptr);
        unsetenv(PolarClient::kUrlEnv);
    }

    // The print states of the reports so far.
    std::vector<int> states()
    {
        std::vector<int> out;
        for (const Json::Value &e : m_peer->eventsNamed("status"))
            out.push_back(e["data"]["status"].asInt());
        return out;
    }
    // Looks for the wanted states in order, with others allowed between them. For {2, 3, 0},
    // reports 0, 2, 2, 3, 0 match, but 2, 0, 3 do not. A state listed twice needs two reports, and
    // an empty list matches at once.
    bool sawStates(const std::vector<int> &want)
    {
        const std::vector<int> have = states();
        size_t i = 0;
        for (int s : have)
            if (i < want.size() && s == want[i])
                ++i;
        return i == want.size();
    }
    // True when every report in the job's states names the job, and one in
    // each of them has come. Every report, not the last: the print may have
    // gone on to its end, and to reports that name no job, before the test looks.
    bool reportedJob(const std::string &jobId, const std::vector<int> &inStates)
    {
        std::vector<int> seen;
        for (const Json::Value &e : m_peer->eventsNamed("status")) {
            const Json::Value &d = e["data"];
            const int state = d["status"].asInt();
            if (std::find(inStates.begin(), inStates.end(), state) == inStates.end())
                continue;
            if (d["jobId"].asString() != jobId)
                return false;
            seen.push_back(state);
        }
        for (int state : inStates)
            if (std::find(seen.begin(), seen.end(), state) == seen.end())
                return false;
        return true;
    }
    // The report that follows the first one in the state, or null.
    Json::Value reportAfter(int state)
    {
        // A state seen only in the newest report gives null, since its successor has not come yet.
        // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping
        // around.
        const auto all = m_peer->eventsNamed("status");
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i]["data"]["status"].asInt() == state)
                return all[i + 1]["data"];
        return Json::Value();
    }
    // Null before the first report, and a null status reads as 0, the same as Idle: wait for a
    // report before trusting a 0.
    Json::Value lastStatus()
    {
        const auto all = m_peer->eventsNamed("status");
        return all.empty() ? Json::Value() : all.back()["data"];
    }

    // Waits of seconds take a tenth; the limits that judge the service by its
    // silence (the connection's open, the registration's and the answer
    // watches) keep their real length, which a busy machine's local service
    // needs.
    tessaro::ScopedTimeScale fast{0.1};
    // Declared before the thread, and so destroyed after it.
    TestHost host;
    std::unique_ptr<PolarPeer> m_peer;
    QThread thread;
    // Made by makeClient and deleted by TearDown; null in a test that never makes one.
    PolarClient *client = nullptr;
    SignalLog signals_;
};

}  // namespace polartest
