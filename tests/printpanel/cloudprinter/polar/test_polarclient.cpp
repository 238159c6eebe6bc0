// The Polar Cloud client against the scripted service: registration and the
// signed greeting on both server versions, the service's events and their
// reports, the snapshot form and the stuck states.
#include "polarfixture.h"

#include <QtCore/QFile>

#include <condition_variable>

using namespace polartest;

namespace {

// The client's dispatch log: a line for every event that arrives, before
// anything is made of it.
std::mutex g_dispatchMutex;
QStringList g_dispatched;
QtMessageHandler g_logged = nullptr;  // where every line goes on to
void keepDispatch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("OnNewMessage"))) {
        std::lock_guard<std::mutex> lock(g_dispatchMutex);
        g_dispatched.append(text);
    }
    if (g_logged != nullptr)
        g_logged(type, context, text);
}

bool dispatched(const char *event)
{
    std::lock_guard<std::mutex> lock(g_dispatchMutex);
    return std::any_of(g_dispatched.begin(), g_dispatched.end(),
                       [event](const QString &line) { return line.contains(QLatin1String(event)); });
}

// A host that holds the client's own thread where a stop sets the connect
// state to 0: after the stop has begun to close the connection, before it
// closes it. The test lets it go on.
struct StopHoldingHost : TestHost {
    std::mutex mutex;
    std::condition_variable changed;
    const QThread *holdOn = nullptr;  // the thread whose next 0 is held
    bool holding = false;
    bool released = false;

    void setCloudConnectState(int state) override
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (state == 0 && holdOn != nullptr && QThread::currentThread() == holdOn) {
                holdOn = nullptr;
                holding = true;
                changed.notify_all();
                changed.wait(lock, [this] { return released; });
            }
        }
        TestHost::setCloudConnectState(state);
    }
    bool isHolding()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return holding;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
};

class PolarReconnect : public PolarFixture {
protected:
    void TearDown() override
    {
        holding.release();
        PolarFixture::TearDown();
    }
    StopHoldingHost holding;
};

// The answer to a "getUrl" asked before a reconnect arrives on the old
// connection after the reconnect has begun to close it: it is dropped (no
// form, no upload thread, no picture), and the new connection asks for a
// form of its own, with which the pictures go on.
TEST_F(PolarReconnect, AnAnswerOnAConnectionBeingClosedChangesNothingAndTheNextOneAsksAgain)
{
    startPeer();
    makeClient();
    PolarHost::install(&holding);
    holding.camera = true;
    ASSERT_TRUE(m_peer->config(R"({"getUrl":"hold"})"));
    connectRegistered();
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("held").size() == 1; }));
    EXPECT_EQ(m_peer->eventsNamed("getUrl").size(), 1u);

    {
        std::lock_guard<std::mutex> lock(g_dispatchMutex);
        g_dispatched.clear();
    }
    g_logged = qInstallMessageHandler(keepDispatch);
    {
        std::lock_guard<std::mutex> lock(holding.mutex);
        holding.holdOn = &thread;
    }
    // The camera's reconnect, as the main window asks for it.
    QMetaObject::invokeMethod(client, "polarReconnect", Qt::QueuedConnection);
    const bool held = waitFor([&] { return holding.isHolding(); });
    bool arrived = false;
    if (held) {
        ASSERT_TRUE(m_peer->config(R"({"getUrl":"answer"})"));
        ASSERT_TRUE(m_peer->release());
        // The client's verdict on it, not its arrival: a wrongly taken answer
        // would set the form after the arrival's line.
        arrived = waitFor([] { return dispatched("\"getUrlResponse\" arrived on a connection being closed; dropped"); });
    }
    qInstallMessageHandler(g_logged);
    ASSERT_TRUE(held);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(client->urlExpires(), 0);
    const size_t connections = m_peer->eventsNamed("connect").size();
    holding.release();

    // A new connection, a fresh form asked on it, and pictures posted with that form.
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("connect").size() > connections; }));
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("getUrl").size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !m_peer->uploads().empty(); }));
    const Json::Value secondAsk = m_peer->eventsNamed("getUrl")[1];
    const Json::Value firstPicture = m_peer->uploads()[0];
    EXPECT_GE(firstPicture["t"].asInt64(), secondAsk["t"].asInt64()) << "a picture went with the old connection's form";
    EXPECT_GT(client->urlExpires(), 1000);
}

class PolarVersions : public PolarFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PolarVersions, RegistersStoresTheSerialAndGreetsWithAVerifiedSignature)
{
    startPeer(GetParam());
    makeClient();
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    cfg->setPolarSwitch("ON");
    cfg->setPolarAccount("maker@example.com");
    cfg->setPolarPIN("4321");
    cfg->setPolarSerialNo("");
    client->polarCloudStart();

    ASSERT_TRUE(waitFor([&] { return signals_.count("connected") == 1; }, 30000));
    const auto reg = m_peer->eventsNamed("register");
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0]["data"]["email"].asString(), "maker@example.com");
    EXPECT_EQ(reg[0]["data"]["pin"].asString(), "4321");
    EXPECT_EQ(reg[0]["data"]["mfg"].asString(), "zt");
    EXPECT_EQ(reg[0]["data"]["publicKey"].asString(), readAll(tessaro::rootPath("/opt/key.pub")));
    EXPECT_EQ(reg[0]["data"]["myInfo"]["MAC"].asString(), "02:00:00:AA:BB:CC");
    EXPECT_EQ(signals_.count("startRegister"), 1);
    EXPECT_EQ(cfg->getPolarSerialNo(), "ZT000001");

    const auto hello = m_peer->eventsNamed("hello");
    ASSERT_EQ(hello.size(), 1u);
    EXPECT_TRUE(hello[0]["verified"].asBool()) << hello[0].toStyledString();
    const Json::Value h = hello[0]["data"];
    EXPECT_EQ(h["serialNumber"].asString(), "ZT000001");
    EXPECT_EQ(h["protocol"].asString(), "2.0");
    EXPECT_EQ(h["version"].asString(), "1.3.7");
    EXPECT_EQ(h["printerType"].asString(), "Vantrel Tessaro 3");
    EXPECT_EQ(h["localIP"].asString(), "192.168.1.50");  // Ethernet wins over Wi-Fi
    EXPECT_EQ(h["camOff"].asInt(), 1);
    const std::string sig = h["signature"].asString();
    ASSERT_FALSE(sig.empty());
    EXPECT_EQ(sig.back(), '\n');
    EXPECT_EQ(sig.find('\n'), 64u);
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("customCommandList").size() == 1; }));
    EXPECT_EQ(m_peer->eventsNamed("customCommandList")[0]["data"]["commandList"][1]["command"].asString(),
              "closeCamera");

    // Reports come every 10 s (scaled) with the twenty keys.
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 3; }));
    const Json::Value s = lastStatus();
    EXPECT_EQ(s.size(), 20u);
    EXPECT_EQ(s["progress"].asString(), "Idle");
    EXPECT_EQ(s["progressDetail"].asString(), "Percent Complete: 0.0%");
    EXPECT_EQ(host.cloudConnectState(), 2);

    // Unregistration clears the serial number and switches the service off.
    signals_.clear();
    client->unregisterPrinter();
    ASSERT_TRUE(waitFor([&] { return !client->m_unregisterPending; }));
    EXPECT_EQ(cfg->getPolarSerialNo(), "");
    EXPECT_EQ(cfg->getPolarSwitch(), "OFF");
    EXPECT_EQ(signals_.count("errorClose"), 1);
    ASSERT_TRUE(waitFor([&] { return !client->m_socketOpen; }));
}

INSTANTIATE_TEST_SUITE_P(Servers, PolarVersions, ::testing::Values(2, 4),
                         [](const ::testing::TestParamInfo<int> &i) { return "socketio" + std::to_string(i.param); });

TEST_F(PolarFixture, RefusalsAndAWrongKeyTurnTheServiceOff)
{
    startPeer();
    makeClient();
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    struct Case {
        const char *config;
        const char *serial;
        QString dialog;
        std::string serialAfter;
    } cases[] = {
        {R"({"register":{"status":"FAILED","reason":"EMAIL_PIN_ERROR"}})", "",
         "The supplied e-mail or PIN\ndoes not match an existing\nPolar Cloud account or PIN.", ""},
        {R"({"register":{"status":"FAILED","reason":"SOMETHING_NEW"}})", "", "SOMETHING_NEW", ""},
        {R"({"register":{"status":"FAILED"}})", "", "\"reason\" field is none.", ""},
        // The service does not know this printer's key: hello fails, the serial number stays.
        {R"({"register":{"status":"SUCCESS","serialNumber":"ZT000001"}})", "ZT000009",
         "MAC has been registered,\nor local and polar \ncloud key mismatches", "ZT000009"},
        {R"({"hello":"DELETED"})", "ZT000001", "the printer was deleted\n in the cloud or has \nnever registered", ""},
    };
    for (const Case &c : cases) {
        signals_.clear();
        ASSERT_TRUE(m_peer->config(c.config));
        cfg->setPolarSwitch("ON");
        cfg->setPolarSerialNo(c.serial);
        client->polarCloudStart();
        // A refused greeting says it is closing before it shows why: wait for both.
        ASSERT_TRUE(waitFor([&] { return signals_.count("errorClose") == 1 && signals_.count("dialog") == 1; }))
            << c.config;
        EXPECT_EQ(signals_.lastText("dialog"), c.dialog) << c.config;
        // The signal goes out before the files are written: wait for what it leaves.
        ASSERT_TRUE(waitFor([&] {
            return !client->m_socketOpen && cfg->getPolarSwitch() == "OFF" &&
                   cfg->getPolarSerialNo().toStdString() == c.serialAfter;
        })) << cfg->getPolarSwitch().toStdString() << " " << cfg->getPolarSerialNo().toStdString();
        EXPECT_EQ(signals_.count("connected"), 0);
        client->polarCloudStop();
        ASSERT_TRUE(m_peer->config(R"({"hello":"auto"})"));
    }
}

// A registration that never comes through is given up: the service answers
// "SUCCESS" with no usable serial number again and again, or never answers.
// Attempts are spaced ever wider and bounded, the wait is bounded, and the end
// is the refusal's: a dialog, the switch "OFF", the connection closed.
TEST_F(PolarFixture, RegistrationsThatNeverCompleteAreGivenUp)
{
    // The test of the registration's wait itself: its minute takes 6 s.
    tessaro::ScopedSilenceScale silence{0.1};
    startPeer();
    makeClient();
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    struct Case {
        const char *name;
        const char *config;
    } cases[] = {
        {"loop", R"({"register":{"status":"SUCCESS","serialNumber":"ZTEVIL"},"delays":{"registerResponse":0}})"},
        {"silent", R"({"delays":{"registerResponse":-1}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        signals_.clear();
        m_peer->clear();
        ASSERT_TRUE(m_peer->config(c.config));
        cfg->setPolarSwitch("ON");
        cfg->setPolarSerialNo("");
        client->polarCloudStart();
        ASSERT_TRUE(waitFor([&] { return signals_.count("errorClose") == 1; }));
        EXPECT_EQ(signals_.lastText("dialog"), "A server error of some sort\nhas occurred; try again in a bit.");
        // The client's thread goes on from the signal to the switch and the socket.
        ASSERT_TRUE(waitFor([&] { return !client->m_socketOpen && cfg->getPolarSwitch() == "OFF"; }))
            << cfg->getPolarSwitch().toStdString();
        EXPECT_EQ(cfg->getPolarSerialNo(), "");
        EXPECT_EQ(signals_.count("connected"), 0);
        const auto registers = m_peer->eventsNamed("register");
        ASSERT_GE(registers.size(), 1u);
        EXPECT_LE(registers.size(), size_t(PolarClient::kRegisterAttempts));
        // Each attempt waits twice as long as the one before it. The peer stamps
        // arrivals, which a loaded machine may delay: a quarter of the wait is
        // left for that, far less than the doubling.
        for (size_t i = 1; i < registers.size(); ++i)
            EXPECT_GE(registers[i]["t"].asInt64() - registers[i - 1]["t"].asInt64(),
                      tessaro::scaledMs(int64_t(PolarClient::kRegisterBackoffMs) << (i - 1)) * 3 / 4)
                << "attempt " << i;
        // Nothing follows the end.
        usleep(300 * 1000);
        EXPECT_EQ(m_peer->eventsNamed("register").size(), registers.size());
        EXPECT_EQ(m_peer->clients(), 0);
        if (std::string(c.name) == "loop")
            EXPECT_GE(registers.size(), 2u);
    }
    ASSERT_TRUE(m_peer->config(R"({"register":{"status":"SUCCESS","serialNumber":"ZT000001"},"delays":{"registerResponse":0}})"));
}

// A registration answer that nobody asked for changes nothing: not the serial
// number, not the switch, not the connection.
TEST_F(PolarFixture, AnUnsolicitedRegistrationAnswerChangesNothing)
{
    startPeer();
    makeClient();
    connectRegistered();
    signals_.clear();
    for (const char *answer : {R"({"status":"SUCCESS","serialNumber":"ZTEVIL01"})",
                               R"({"status":"FAILED","reason":"EMAIL_PIN_ERROR"})"})
        ASSERT_TRUE(m_peer->emitEvent("registerResponse", answer));
    m_peer->clear();
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 3; }));
    auto *cfg = FILESNAMESPACE::PolarConfigSaveFile();
    EXPECT_EQ(cfg->getPolarSerialNo(), "ZT000001");
    EXPECT_EQ(cfg->getPolarSwitch(), "ON");
    EXPECT_EQ(client->serialNumber(), "ZT000001");
    EXPECT_EQ(lastStatus()["serialNumber"].asString(), "ZT000001");
    EXPECT_EQ(signals_.count("errorClose"), 0);
    EXPECT_EQ(signals_.count("dialog"), 0);
    EXPECT_TRUE(client->m_socketOpen);
    EXPECT_EQ(host.cloudConnectState(), 2);
    EXPECT_EQ(m_peer->clients(), 1);
}

// A job replaced by a second one, then cancelled: each transfer stops when its
// job goes, and its dialog with it; neither reports "Printing" or hands a file
// over; the service sees Idle.
TEST_F(PolarFixture, ASupersededDownloadAndACancelLeaveTheServiceIdle)
{
    startPeer();
    makeClient();
    connectRegistered();
    std::ofstream(m_peer->filesDir() + "/first.gcode") << "M104 S200\nG28\nG1 X1 E1\n";
    std::ofstream(m_peer->filesDir() + "/second.gcode") << "M104 S200\nG28\nG1 X2 E2\n";
    // The files are held: only the client ends a transfer, long before its own time-out.
    ASSERT_TRUE(m_peer->config(R"({"holdFiles":true})"));
    auto print = [&](const char *id, const char *name) {
        return R"({"serialNumber":"ZT000001","jobId":")" + std::string(id) + R"(","jobName":")" + name +
               R"(","gcodeFile":")" + m_peer->url(std::string("/files/") + name) + "\"}";
    };
    auto count = [&](const char *event, const char *name) {
        int n = 0;
        for (const Json::Value &e : m_peer->eventsNamed(event))
            n += e["data"]["name"].asString() == name;
        return n;
    };
    {
        tessaro::ScopedTimeScale real{1.0};
        ASSERT_TRUE(m_peer->emitEvent("print", print("job-1", "first.gcode")));
        ASSERT_TRUE(waitFor([&] { return count("held", "first.gcode") >= 1; }));
        ASSERT_TRUE(m_peer->emitEvent("print", print("job-2", "second.gcode")));
        ASSERT_TRUE(waitFor([&] { return count("abandoned", "first.gcode") >= 1; }));
        ASSERT_TRUE(waitFor([&] { return count("held", "second.gcode") >= 1; }));
        EXPECT_EQ(signals_.count("progressShow"), 2);
        EXPECT_EQ(signals_.count("progressClose"), 1);
        ASSERT_TRUE(m_peer->emitEvent("cancel", R"({"serialNumber":"ZT000001"})"));
        ASSERT_TRUE(waitFor([&] { return count("abandoned", "second.gcode") >= 1; }));
        ASSERT_TRUE(waitFor([&] { return sawStates({2, 2, 6, 0}); }));
        EXPECT_EQ(signals_.count("progressClose"), 2);
        // Stopped, not timed out and tried again.
        EXPECT_EQ(count("held", "first.gcode"), 1);
        EXPECT_EQ(count("held", "second.gcode"), 1);
    }
    m_peer->clear();
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 3; }));
    for (int s : states())
        EXPECT_EQ(s, 0);
    EXPECT_EQ(lastStatus()["jobId"].asString(), "");
    EXPECT_EQ(signals_.count("startprint"), 0);
    EXPECT_EQ(signals_.count("dialog"), 0);
    EXPECT_EQ(signals_.count("progressClose"), 2);
    EXPECT_EQ(client->cloudPrintState(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tessaro::rootPath("/data/first.gcode"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tessaro::rootPath("/data/second.gcode"))));
}

// The service sends the printer away: it stays away, as socket.io's own
// clients do, and the status bar no longer shows the link.
TEST_F(PolarFixture, AServerDisconnectIsFinal)
{
    startPeer();
    makeClient();
    connectRegistered();
    m_peer->clear();
    ASSERT_TRUE(m_peer->disconnectAll());
    ASSERT_TRUE(waitFor([&] { return !client->m_socketOpen; }));
    // Several report periods and reconnection delays later.
    usleep(800 * 1000);
    EXPECT_EQ(m_peer->clients(), 0);
    EXPECT_TRUE(m_peer->eventsNamed("connect").empty());
    EXPECT_EQ(host.cloudConnectState(), 0);
    EXPECT_EQ(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSerialNo(), "ZT000001");
}

// "Preparing" leaves when the job arrives, not after the pause before its download.
TEST_F(PolarFixture, PreparingGoesOutAtOnce)
{
    startPeer();
    makeClient();
    connectRegistered();
    std::ofstream(m_peer->filesDir() + "/quick.gcode") << "M104 S200\nG28\n";
    tessaro::ScopedTimeScale real{1.0};
    m_peer->clear();
    ASSERT_TRUE(m_peer->emitEvent("print", R"({"serialNumber":"ZT000001","jobId":"q","jobName":"quick.gcode","gcodeFile":")" +
                                               m_peer->url("/files/quick.gcode") + "\"}"));
    ASSERT_TRUE(waitFor([&] { return sawStates({2}); }));
    const auto emitted = m_peer->eventsNamed("emitted");
    ASSERT_EQ(emitted.size(), 1u);
    int64_t preparing = -1;
    for (const Json::Value &e : m_peer->eventsNamed("status"))
        if (preparing < 0 && e["data"]["status"].asInt() == 2)
            preparing = e["t"].asInt64();
    EXPECT_LT(preparing - emitted[0]["t"].asInt64(), PolarClient::kPrintWaitMs / 2);
    ASSERT_TRUE(waitFor([&] { return signals_.count("startprint") == 1; }));
}

// One service event after another, each with what the service then hears.
TEST_F(PolarFixture, ServiceEventsAndTheirReports)
{
    startPeer();
    makeClient();
    connectRegistered();
    std::ofstream(tessaro::rootPath("/data/keep.gcode")) << "G28\n; a user's own file\n";
    std::ofstream(m_peer->filesDir() + "/lone.gcode") << "G28\nG1 X1 E12.5\n";

    struct Case {
        const char *event;
        const char *data;
        std::vector<int> states;  // reports that must follow, in order, ending in the last one
        const char *signal;       // a signal that must (or, with "!", must not) come
    } cases[] = {
        {"print", R"({"serialNumber":"ZT999999","jobId":"x","jobName":"x.gcode","gcodeFile":"https://127.0.0.1/x"})", {0}, "!progressShow"},
        {"print", R"({"serialNumber":"ZT000001","jobId":"j1","jobName":"nofile"})", {2, 0}, "!progressShow"},
        {"print", R"({"serialNumber":"ZT000001","jobId":"j2","jobName":"p.gcode","gcodeFile":"http://127.0.0.1/p"})", {2, 0}, "!progressShow"},
        {"print", R"({"serialNumber":"ZT000001","jobId":"j3","jobName":"keep.gcode","gcodeFile":"@missing"})", {2, 0}, "dialog"},
        // Downloaded and handed over, but no printing page takes it: back to Idle after the wait.
        {"print", R"({"serialNumber":"ZT000001","jobId":"j4","jobName":"lone","gcodeFile":"@lone"})", {2, 3, 0}, "startprint"},
        // A job named as a user's file goes beside it.
        {"print", R"({"serialNumber":"ZT000001","jobId":"j5","jobName":"keep.gcode","gcodeFile":"@lone"})", {2, 3, 0}, "startprint"},
        {"cancel", R"({"serialNumber":"ZT000001"})", {6, 0}, "!cancel"},
        // Nothing prints: a pause changes nothing, so no "Paused" stays behind.
        {"pause", R"({"serialNumber":"ZT000001","type":"cold"})", {0}, "!pause"},
        {"pause", R"({"serialNumber":"ZT000001","type":"sideways"})", {0}, "!pause"},
        {"resume", R"({"serialNumber":"ZT000001"})", {}, "resume"},
        {"cancel", R"({"serialNumber":"ZT000002"})", {}, "!cancel"},
        {"temperature", R"({"serialNumber":"ZT000001","bed":500,"tool0":-5})", {}, nullptr},
        {"welcome", R"("just text")", {}, "!startRegister"},
        {"update", R"({"serialNumber":"ZT000001"})", {}, nullptr},
    };
    for (const Case &c : cases) {
        m_peer->clear();
        signals_.clear();
        std::string data = c.data;
        const std::string missing = "\"@missing\"";
        if (data.find(missing) != std::string::npos)
            data.replace(data.find(missing), missing.size(), "\"" + m_peer->url("/files/none.gcode") + "\"");
        const std::string lone = "\"@lone\"";
        if (data.find(lone) != std::string::npos)
            data.replace(data.find(lone), lone.size(), "\"" + m_peer->url("/files/lone.gcode") + "\"");
        ASSERT_TRUE(m_peer->emitEvent(c.event, data)) << c.event;
        // Let the event and a few periodic reports pass.
        ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 4; })) << c.data;
        if (!c.states.empty()) {
            ASSERT_TRUE(waitFor([&] { return sawStates(c.states) && lastStatus()["status"].asInt() == c.states.back(); }))
                << c.event << " " << c.data;
        }
        if (c.signal && c.signal[0] == '!')
            EXPECT_EQ(signals_.count(c.signal + 1), 0) << c.data;
        else if (c.signal)  // a failed download reports Idle before its dialog
            EXPECT_TRUE(waitFor([&] { return signals_.count(c.signal) == 1; })) << c.data;
        if (c.states.size() == 2 && c.states.back() == 0)
            EXPECT_EQ(lastStatus()["jobId"].asString(), "") << c.data;
    }
    // A failed download removed no user file of that name.
    EXPECT_EQ(readAll(tessaro::rootPath("/data/keep.gcode")), "G28\n; a user's own file\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tessaro::rootPath("/data/keep.gcode.part"))));
    EXPECT_EQ(readAll(tessaro::rootPath("/data/keep-1.gcode")), "G28\nG1 X1 E12.5\n");
    // Targets from the service are held to the machine's limits.
    std::lock_guard<std::mutex> l(host.mutex);
    ASSERT_EQ(host.adjusted.size(), 2u);
    EXPECT_EQ(host.adjusted[0], std::make_pair(std::string("bed"), PolarClient::kMaxPlatformTarget));
    EXPECT_EQ(host.adjusted[1], std::make_pair(std::string("tool0"), 0));
}

TEST_F(PolarFixture, PrintEventWhileAPageOfTheMachineIsOpenIsDropped)
{
    startPeer();
    makeClient();
    connectRegistered();
    host.machinePage = true;
    m_peer->clear();
    ASSERT_TRUE(m_peer->emitEvent("print", R"({"serialNumber":"ZT000001","jobId":"j","jobName":"a.gcode","gcodeFile":"https://127.0.0.1/a"})"));
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 4; }));
    for (int s : states())
        EXPECT_EQ(s, 0);
    host.machinePage = false;
}

// The snapshot form: asked for when the camera opens, posted with the picture;
// reports never wait on it, and a form that never comes closes the camera.
TEST_F(PolarFixture, SnapshotFormsAndReportsThatNeverWaitOnThem)
{
    startPeer();
    makeClient();
    connectRegistered();
    host.camera = true;
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("getUrl").size() == 1; }));
    const Json::Value req = m_peer->eventsNamed("getUrl")[0]["data"];
    EXPECT_EQ(req["type"].asString(), "idle");
    EXPECT_EQ(req["jobId"].asString(), "");
    EXPECT_EQ(req["method"].asString(), "post");
    ASSERT_TRUE(waitFor([&] { return m_peer->uploads().size() >= 1; }));
    const std::string body = m_peer->uploads()[0]["body"].asString();
    for (const char *part : {"name=\"key\"", "name=\"bucket\"", "name=\"X-Amz-Signature\"", "name=\"file\"",
                             "image/jpeg", "snap/ZT000001.jpg"})
        EXPECT_NE(body.find(part), std::string::npos) << part;
    EXPECT_LT(body.find("name=\"key\""), body.find("name=\"bucket\""));
    EXPECT_LT(body.find("name=\"bucket\""), body.find("name=\"acl\""));
    EXPECT_GE(host.snapshots, 1);
    EXPECT_EQ(client->urlExpires() % 10, 0);

    // A short validity or a refusing service: every report asks again, and still goes out.
    // The service's answers change while the camera is off: a request sent
    // before has had its answer by the second report after it.
    auto reopenCamera = [&](const char *config) {
        host.camera = false;
        m_peer->clear();
        ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 2; }));
        EXPECT_EQ(client->urlExpires(), 0);
        ASSERT_TRUE(m_peer->config(config));
        m_peer->clear();
        host.camera = true;
    };
    for (const char *c : {R"({"expires":500})", R"({"getUrl":"refuse"})"}) {
        reopenCamera(c);
        ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("getUrl").size() >= 3; })) << c;
        EXPECT_GE(m_peer->eventsNamed("status").size(), 2u) << c;
        // State reports are not swallowed either.
        client->sendPrintingStatus(QString());
        client->sendCompleteStatus();
        ASSERT_TRUE(waitFor([&] { return sawStates({3, 7, 0}); })) << c;
    }

    // A form that never comes: one dialog and the camera closed; reports go on.
    tessaro::ScopedSilenceScale watch{0.2};  // the 10 s answer watch is 2 s
    signals_.clear();
    reopenCamera(R"({"getUrl":"never"})");
    ASSERT_TRUE(waitFor([&] { return signals_.count("closeCamera") == 1; }));
    EXPECT_EQ(signals_.lastText("dialog"), "io receive time out.");
    ASSERT_TRUE(waitFor([&] { return m_peer->eventsNamed("status").size() >= 4; }));
    EXPECT_EQ(m_peer->eventsNamed("getUrl").size(), 1u);  // one request outstanding at a time
}

}  // namespace
