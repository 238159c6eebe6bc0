// The slicer's commands over a real command server on loopback, with the
// simulated board: exact replies, what reaches the board, uploads that work
// and uploads that fail, hostile names, control and its time-out, idle
// connections.
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "Files/settingsfiles.h"
#include "boardchannel.h"
#include "lan_client.h"
#include "platform/timescale.h"
#include "platform/vendor.h"
#include "queuedspy.h"
#include "serial/boardlink.h"
#include "src/Multicast.h"
#include "src/NetworkServer.h"
#include "wifiDevice/lanhost.h"
#include "wifiDevice/serverlistener.h"

namespace fs = std::filesystem;
using lantest::Client;

namespace {

struct HostState {
    bool printing = false;
    int nozzle = 25, platform = 24, platformTarget = 0, machineStatus = 0, moveMode = 0;
} g_host;

class ListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_host = HostState();
        LanHost *host = LanHost::instance();
        host->printing = [] { return g_host.printing; };
        host->nozzleTemp = [] { return g_host.nozzle; };
        host->platformTemp = [] { return g_host.platform; };
        host->platformTarget = [] { return g_host.platformTarget; };
        host->machineStatus = [] { return g_host.machineStatus; };
        host->moveMode = [] { return g_host.moveMode; };
        host->filamentPresent = [] { return true; };
        data = *g_root / "/data";
        fs::remove_all(data);
        fs::create_directories(data);
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        FILESNAMESPACE::LedStatusSaveFile()->setLedStatusSave("ON");
        start();
        g_board->clearTrace();
    }
    void TearDown() override
    {
        server->stop();
        server.reset();
        listener.reset();
        *LanHost::instance() = LanHost();
    }
    void start()
    {
        listener = std::make_unique<ServerListener>();
        server = std::make_unique<ztsdk::NetworkServer>("127.0.0.1", 0, false);
        ASSERT_EQ(server->start(), 0);
        server->setListener(listener.get());
    }
    // One command and its whole reply (up to the final "ok").
    std::string ask(Client &client, const std::string &line)
    {
        client.clearReceived();
        client.send(line);
        std::string got;
        // Let queued signals and timers run while the reply comes, for as long
        // as the test's own limit allows.
        QTest::qWaitFor([&] { return (got = client.readUntil("ok\r\n", 10)).find("ok\r\n") != std::string::npos; },
                        testsupport::msLeftInTestOrADay());
        // The handler hands the board's codes to the board link: they have reached it once the link is idle.
        QTest::qWaitFor([] { return BoardLink::instance()->pending() == 0; }, testsupport::msLeftInTestOrADay());
        return got;
    }
    static std::string head(const std::string &cmd) { return "CMD " + cmd + " Received.\r\n"; }

    std::string data;
    std::unique_ptr<ServerListener> listener;
    std::unique_ptr<ztsdk::NetworkServer> server;
};

TEST_F(ListenerTest, RepliesAndWhatReachesTheBoard)
{
    fs::create_directories(*g_root / "/etc");
    std::ofstream(*g_root / "/etc/MAC") << "AA:BB:CC:DD:EE:FF";
    FILESNAMESPACE::SerialNoFile()->setSerialNo("TS3A0042");
    FILESNAMESPACE::SerialNoFile()->setPrintName("Workshop");
    g_host.machineStatus = 3;
    g_host.moveMode = 2;
    const struct {
        const char *line;
        std::string reply;
        std::vector<std::string> board;
    } cases[] = {
        {"~G1 X10 E5 F600\r\n", head("G1") + "ok\r\n", {"G92 E0", "G1 X10 E5 F600"}},
        {"~G1 X10 F600\r\n", head("G1") + "ok\r\n", {"G1 X10 F600"}},
        {"~G92 E0\r\n", head("G92") + "ok\r\n", {"G92 E0"}},
        {"~G28\r\n", head("G28") + "ok\r\n", {}},
        {"~G90\r\n", head("G90") + "ok\r\n", {"G90"}},
        {"~M17\r\n", head("M17") + "ok\r\n", {"M17"}},
        {"~M146 r255\r\n", head("M146") + "ok\r\n", {"M145"}},
        {"~M146 r0\r\n", head("M146") + "ok\r\n", {"M144"}},
        {"~M146\r\n", head("M146") + "ok\r\n", {"M144"}},
        {"~M105\r\n", head("M105") + "T0:25/0 B:24/0\r\nok\r\n", {}},
        {"~M27\r\n", head("M27") + "SD printing byte 0/100\r\nok\r\n", {}},
        {"~M650\r\n", head("M650") + "X: 1.0 Y: 0.5\r\nok\r\n", {}},
        {"~M119\r\n",
         head("M119") + "Endstop: X-max: 0 Y-max: 0 Z-min: 0\r\nMachineStatus: BUILDING_FROM_SD\r\nMoveMode: MOVING\r\n"
                        "Status: S:1 L:0 J:0 F:0\r\nLED: 1\r\nCurrentFile: \r\nok\r\n",
         {}},
        {"~M115\r\n",
         head("M115") + "Machine Type: Vantrel Tessaro III\r\nMachine Name: Workshop\r\nFirmware: v1.3.7\r\n"
                        "SN: TS3A0042\r\nX: 150 Y: 150 Z: 150\r\nTool Count: 1\r\nMac Address:AA:BB:CC:DD:EE:FF \r\nok\r\n",
         {}},
    };
    Client client(server->boundPort());
    ASSERT_TRUE(client.connected());
    for (const auto &c : cases) {
        g_board->clearTrace();
        EXPECT_EQ(ask(client, c.line), c.reply) << c.line;
        EXPECT_EQ(g_board->receivedCodes(), c.board) << c.line;
    }
    // An unknown number answers with its arguments and sends nothing.
    g_board->clearTrace();
    EXPECT_NE(ask(client, "~M653 S1\r\n").find("S1"), std::string::npos);
    EXPECT_TRUE(g_board->receivedCodes().empty());
    // While printing, motion goes nowhere.
    g_host.printing = true;
    g_board->clearTrace();
    EXPECT_EQ(ask(client, "~G1 X10\r\n"), head("G1") + "ok\r\n");
    EXPECT_TRUE(g_board->receivedCodes().empty());
}

TEST_F(ListenerTest, DiscoveryRepliesWithTheOneVendorId)
{
    start();
    ASSERT_NE(listener->multicast(), nullptr);
    ztsdk::MulticastReply reply;
    listener->multicast()->fillReply(reply);
    const unsigned vid = (reply.bytes[ztsdk::MulticastReply::kVidOffset] << 8) | reply.bytes[ztsdk::MulticastReply::kVidOffset + 1];
    EXPECT_EQ(vid, tessaro::vendorId());
    // The same value as the text the maker cloud and the update check send.
    char text[8];
    std::snprintf(text, sizeof text, "%04X", vid);
    EXPECT_STREQ(text, tessaro::vendorIdText());
}

TEST_F(ListenerTest, TargetsFromTheLanAreClamped)
{
    Client client(server->boundPort());
    ask(client, "~M104 S400 T0\r\n");
    ask(client, "~M140 S180\r\n");
    EXPECT_TRUE(lantest::waitUntil([] { return g_board->bedTarget() > 0; }));
    EXPECT_LE(g_board->nozzleTarget(), 240);
    EXPECT_GT(g_board->nozzleTarget(), 200);
    EXPECT_EQ(g_board->bedTarget(), 100);
}

TEST_F(ListenerTest, UploadListAndThumbnail)
{
    testsupport::QueuedSpy list(listener.get(), &ServerListener::sig_showMemoryList);
    testsupport::QueuedSpy percent(listener.get(), &ServerListener::sig_fileTransferProcessUpdated);
    Client client(server->boundPort());
    EXPECT_EQ(ask(client, "~M28 1000 0:/user/a.gcode\r\n"), head("M28") + "Writing to file: /data/a.gcode\r\nok\r\n");
    const std::string body(1000, 'G');
    client.send(body.substr(0, 400));
    QTest::qWait(20);
    client.send(body.substr(400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !percent.isEmpty() && percent.last().at(0).toInt() == 100; }, 30000));
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    EXPECT_EQ(fs::file_size(data + "/a.gcode"), 1000u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.count() == 1; }, 30000));

    std::ofstream(data + "/notes.txt") << "x";
    client.clearReceived();
    client.send("~M661\r\n");
    const std::string expected = head("M661") + "ok\r\n" + std::string("\x44\xAA\xAA\x44\0\0\0\x01", 8) +
                                 std::string("\x3A\x3A\xA3\xA3\0\0\0\x0d", 8) + "/data/a.gcode";
    EXPECT_TRUE(lantest::waitUntil([&] { return client.readUntil("/data/a.gcode", 10).size() >= expected.size(); }));
    EXPECT_EQ(client.received(), expected);

    client.clearReceived();
    client.send("~M662 /data/a.gcode\r\n");
    const std::string text = head("M662") + "ok\r\n";
    EXPECT_TRUE(lantest::waitUntil([&] { return client.readUntil("\x2A\x2A\xA2\xA2", 10).size() >= text.size() + 8; }));
    const std::string &got = client.received();
    ASSERT_GE(got.size(), text.size() + 8);
    EXPECT_EQ(got.substr(0, text.size() + 4), text + "\x2A\x2A\xA2\xA2");
    const uint32_t length = (uint8_t(got[text.size() + 4]) << 24) | (uint8_t(got[text.size() + 5]) << 16) |
                            (uint8_t(got[text.size() + 6]) << 8) | uint8_t(got[text.size() + 7]);
    EXPECT_GT(length, 100u);  // the built-in picture

    EXPECT_EQ(ask(client, "~M662 /data/none.gx\r\n"), head("M662") + "File not exists\r\nok\r\n");
}

TEST_F(ListenerTest, AFailedUploadIsReportedAndKeepsTheEarlierFile)
{
    // The server leaves data mode after 5 s without data: 2 s here.
    tessaro::ScopedTimeScale fast(0.01);
    tessaro::ScopedSilenceScale silence(0.4);
    server->stop();
    server.reset();
    listener.reset();
    start();
    std::ofstream(data + "/a.gx") << "the earlier upload";
    Client client(server->boundPort());
    ask(client, "~M28 1000 0:/user/a.gx\r\n");
    client.send(std::string(600, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->mode() == ztsdk::CommServer::CommandMode; }, 30000));
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");
    std::ifstream in(data + "/a.gx");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the earlier upload");
    // No temporary file is left behind either.
    int files = 0;
    for (const auto &e : fs::directory_iterator(data))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);

    // A write that fails (a full file system) is a failure too.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // At the server's own silence limit: a loaded machine may pause longer than
    // 50 ms between the chunks of a 200 kB upload.
    tessaro::ScopedTimeScale patient(1.0);
    testsupport::QueuedSpy percent(listener.get(), &ServerListener::sig_fileTransferProcessUpdated);
    ask(client, "~M28 200000 0:/user/big.gx\r\n");
    client.send(std::string(200000, 'y'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !percent.isEmpty() && percent.last().at(0).toInt() == 100; }, 60000));
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(fs::exists(data + "/big.gx"));
}

TEST_F(ListenerTest, NamesThatLeadOutOfTheStorageAreRefused)
{
    const fs::path outside = *g_root / "/outside.gx";
    std::ofstream(outside) << "not the slicer's";
    fs::create_symlink(outside, data + "/link.gx");
    testsupport::QueuedSpy starts(listener.get(), &ServerListener::sig_startprint);
    Client client(server->boundPort());
    EXPECT_EQ(ask(client, "~M28 10 0:/user/../x\r\n"), head("M28") + "open failed, File: /data/../x\r\nok\r\n");
    EXPECT_NE(ask(client, "~M23 0:/user/../../etc/passwd\r\n").find("open failed"), std::string::npos);
    EXPECT_EQ(ask(client, "~M662 /data/../outside.gx\r\n"), head("M662") + "File not exists\r\nok\r\n");
    EXPECT_EQ(ask(client, "~M662 /data/link.gx\r\n"), head("M662") + "File not exists\r\nok\r\n");
    // A link is neither listed nor opened (its reply would tell the outside file's size).
    std::ofstream(data + "/own.gx") << "mine";
    fs::create_symlink(data + "/own.gx", data + "/inner.gx");
    EXPECT_EQ(ask(client, "~M662 /data/inner.gx\r\n"), head("M662") + "File not exists\r\nok\r\n");
    client.clearReceived();
    client.send("~M661\r\n");
    const std::string listed = head("M661") + "ok\r\n" + std::string("\x44\xAA\xAA\x44\0\0\0\x01", 8) +
                               std::string("\x3A\x3A\xA3\xA3\0\0\0\x0c", 8) + "/data/own.gx";
    EXPECT_TRUE(lantest::waitUntil([&] { return client.readUntil("/data/own.gx", 10).size() >= listed.size(); }));
    QTest::qWait(50);
    EXPECT_EQ(client.readUntil("never", 10), listed);
    EXPECT_EQ(ask(client, "~M23 0:/user/link.gx\r\n"), "CMD M23 Received.\r\nopen failed, File: /data/link.gx\r\nok\r\n");
    QTest::qWait(20);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(ask(client, "~M662 " + outside.string() + "\r\n"), head("M662") + "File not exists\r\nok\r\n");
    // An upload over a link replaces the link, never the file it points to.
    EXPECT_NE(ask(client, "~M28 5 0:/user/link.gx\r\n").find("Writing to file"), std::string::npos);
    client.send("hello");
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the slicer's");
    EXPECT_FALSE(fs::is_symlink(data + "/link.gx"));
    QTest::qWait(20);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(ask(client, "~M23 0:/user/link.gx\r\n"),
              "CMD M23 Received.\r\nFile opened: link.gx Size: 5\r\nFile selected\r\nok\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return starts.count() == 1; }, 30000));
}

// A second connection can neither take over nor end a running upload, and an
// upload's result is its own connection's to take.
TEST_F(ListenerTest, AnUploadBelongsToTheConnectionThatOpenedIt)
{
    const std::string kept(17000, 'k');
    std::ofstream(data + "/keep.gcode") << kept;
    Client a(server->boundPort());
    Client b(server->boundPort());
    std::string body(17000, 'G');
    const std::string injected = "\n~M610 Injected-From-File-Data\r\n";
    body.replace(9000, injected.size(), injected);
    EXPECT_EQ(ask(a, "~M28 17000 0:/user/new.gcode\r\n"), head("M28") + "Writing to file: /data/new.gcode\r\nok\r\n");
    a.send(body.substr(0, 5000));
    QTest::qWait(50);
    EXPECT_EQ(ask(b, "~M28 11000 0:/user/keep.gcode\r\n"), head("M28") + "open failed, File: /data/keep.gcode\r\nok\r\n");
    EXPECT_EQ(ask(b, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");
    EXPECT_EQ(server->mode(), ztsdk::CommServer::DataMode);
    a.send(body.substr(5000));
    EXPECT_EQ(ask(a, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    auto contents = [](const std::string &path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(contents(data + "/keep.gcode"), kept);
    EXPECT_EQ(contents(data + "/new.gcode"), body);
    EXPECT_NE(FILESNAMESPACE::SerialNoFile()->getPrintName(), QStringLiteral("Injected-From-File-Data"));

    // A finished upload's result waits for its own connection's M29, also
    // while another connection uploads.
    EXPECT_EQ(ask(a, "~M28 4 0:/user/small.gx\r\n"), head("M28") + "Writing to file: /data/small.gx\r\nok\r\n");
    a.send("data");
    EXPECT_TRUE(lantest::waitUntil([&] { return fs::exists(data + "/small.gx"); }));
    EXPECT_EQ(ask(b, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");
    EXPECT_NE(ask(b, "~M28 6 0:/user/other.gx\r\n").find("Writing to file"), std::string::npos);
    b.send("other!");
    EXPECT_TRUE(lantest::waitUntil([&] { return fs::exists(data + "/other.gx"); }));
    EXPECT_EQ(ask(a, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    EXPECT_EQ(ask(b, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    EXPECT_EQ(ask(a, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");  // taken once

    // An upload whose connection goes leaves nothing behind, and the next one may start.
    {
        Client gone(server->boundPort());
        EXPECT_NE(ask(gone, "~M28 100 0:/user/cut.gx\r\n").find("Writing to file"), std::string::npos);
        gone.send(std::string(40, 'c'));
        QTest::qWait(50);
    }
    EXPECT_TRUE(lantest::waitUntil([&] { return server->mode() == ztsdk::CommServer::CommandMode; }));
    EXPECT_NE(ask(b, "~M28 3 0:/user/next.gx\r\n").find("Writing to file"), std::string::npos);
    b.send("abc");
    EXPECT_EQ(ask(b, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(data))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"keep.gcode", "new.gcode", "next.gx", "other.gx", "small.gx"}));
}

// Motion arguments that would frame a second board command are refused, and
// nothing reaches the board.
TEST_F(ListenerTest, BoardFramingInMotionArgumentsIsRefused)
{
    const int nozzle = g_board->nozzleTarget(), bed = g_board->bedTarget();
    Client client(server->boundPort());
    for (const char *line : {"~G1 X10 ~M104 S300\r\n", "~G92 E0 ~M140 S150\r\n", "~G1 X10 ~G92 E0\r\n"}) {
        g_board->clearTrace();
        const std::string command = std::string(line).substr(1, 3);
        const std::string name = command.substr(0, command.find(' '));
        EXPECT_EQ(ask(client, line), head(name) + "Invalid args.\r\nok\r\n") << line;
        QTest::qWait(50);
        EXPECT_TRUE(g_board->receivedCodes().empty()) << line;
    }
    EXPECT_EQ(g_board->nozzleTarget(), nozzle);
    EXPECT_EQ(g_board->bedTarget(), bed);
}

// Names as the directory and the slicer give them: a backslash is part of
// the name, a lone CR ends no upload line, and a 255-byte name is stored.
TEST_F(ListenerTest, NamesWithBackslashesLoneCarriageReturnsAndFullLength)
{
    std::ofstream(data + "/a\\b.gcode") << "x";
    Client client(server->boundPort());
    client.send("~M661\r\n");
    const std::string listed = head("M661") + "ok\r\n" + std::string("\x44\xAA\xAA\x44\0\0\0\x01", 8) +
                               std::string("\x3A\x3A\xA3\xA3\0\0\0\x0f", 8) + "/data/a\\b.gcode";
    EXPECT_TRUE(lantest::waitUntil([&] { return client.readUntil("gcode", 10).size() >= listed.size(); }));
    EXPECT_EQ(client.received(), listed);

    EXPECT_EQ(ask(client, "~M28 11 0:/user/cr\rname.gcode\r\n"),
              head("M28") + "open failed, File: /data/cr\rname.gcode\r\nok\r\n");
    EXPECT_EQ(server->mode(), ztsdk::CommServer::CommandMode);
    EXPECT_FALSE(fs::exists(data + "/cr"));
    // A command ended by a lone CR is answered without waiting for more bytes.
    EXPECT_EQ(ask(client, "~M650\r"), head("M650") + "X: 1.0 Y: 0.5\r\nok\r\n");

    const std::string longName = std::string(249, 'n') + ".gcode";
    ASSERT_EQ(longName.size(), 255u);
    EXPECT_EQ(ask(client, "\n~M28 5 0:/user/" + longName + "\r\n"),
              head("M28") + "Writing to file: /data/" + longName + "\r\nok\r\n");
    client.send("hello");
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    EXPECT_EQ(fs::file_size(data + "/" + longName), 5u);

    // Names the file system cannot hold are refused before any byte is sent.
    for (const size_t length : {256u, 4000u}) {
        const std::string tooLong = std::string(length - 6, 'n') + ".gcode";
        EXPECT_EQ(ask(client, "~M28 5 0:/user/" + tooLong + "\r\n"),
                  head("M28") + "open failed, File: /data/" + tooLong + "\r\nok\r\n");
        EXPECT_EQ(server->mode(), ztsdk::CommServer::CommandMode);
    }
    // A size past 64 bits is no empty file: no room for it, and what follows
    // stays out of any file.
    EXPECT_EQ(ask(client, "~M28 9223372036854775808 0:/user/huge.gcode\r\n"),
              head("M28") + "out of space\r\nok\r\n");
    EXPECT_EQ(server->mode(), ztsdk::CommServer::CommandMode);
    EXPECT_FALSE(fs::exists(data + "/huge.gcode"));
}

// Every name the link stores can be printed: the print page reaches a file
// through a Qt path, which keeps a UTF-8 name whole but not other bytes.
TEST_F(ListenerTest, TheLinkStoresOnlyNamesThePanelCanOpen)
{
    testsupport::QueuedSpy starts(listener.get(), &ServerListener::sig_startprint);
    Client client(server->boundPort());
    const std::string raw = "bad\xff\xfe.gcode";
    EXPECT_EQ(ask(client, "~M28 927 0:/user/" + raw + "\r\n"), head("M28") + "open failed, File: /data/" + raw + "\r\nok\r\n");
    EXPECT_EQ(server->mode(), ztsdk::CommServer::CommandMode);
    EXPECT_TRUE(fs::is_empty(data));  // neither the file nor a temporary one
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");

    const std::string utf8 = "\xe7\x8e\xaf-ring \xd9\x86.gcode";
    EXPECT_EQ(ask(client, "~M28 1 0:/user/" + utf8 + "\r\n"), head("M28") + "Writing to file: /data/" + utf8 + "\r\nok\r\n");
    client.send("x");
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Done saving file.\r\nok\r\n");
    EXPECT_EQ(ask(client, "~M23 0:/user/" + utf8 + "\r\n"),
              "CMD M23 Received.\r\nFile opened: " + utf8 + " Size: 1\r\nFile selected\r\nok\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts.count() == 1; }, 30000));
    const QString handed = starts.at(0).at(0).toString();
    EXPECT_EQ(QFile::encodeName(handed).toStdString(), data + "/" + utf8);
    EXPECT_EQ(QFileInfo(handed).size(), 1);

    // One left by an older system is listed as the directory holds it, but
    // never handed to the print page: it could not open it.
    fs::remove(data + "/" + utf8);
    std::ofstream(data + "/" + raw) << "x";
    client.clearReceived();
    client.send("~M661\r\n");
    const std::string path = "/data/" + raw;
    const std::string listed = head("M661") + "ok\r\n" + std::string("\x44\xAA\xAA\x44\0\0\0\x01", 8) +
                               std::string("\x3A\x3A\xA3\xA3\0\0\0", 7) + char(path.size()) + path;
    EXPECT_TRUE(lantest::waitUntil([&] { return client.readUntil("gcode", 10).size() >= listed.size(); }));
    EXPECT_EQ(client.received(), listed);
    EXPECT_EQ(ask(client, "~M23 0:/user/" + raw + "\r\n"), "CMD M23 Received.\r\nopen failed, File: /data/" + raw + "\r\nok\r\n");
    QTest::qWait(20);
    EXPECT_EQ(starts.count(), 1);
}

// A line too long to take in whole is answered, and nothing of it runs.
TEST_F(ListenerTest, ALineTooLongIsAnswered)
{
    Client client(server->boundPort());
    const std::string name = std::string(5000, 'n') + ".gcode";
    const std::string upload = ask(client, "~M28 5 0:/user/" + name + "\r\n");
    EXPECT_EQ(upload.rfind(head("M28") + "open failed, File: /data/nnnn", 0), 0u) << upload.substr(0, 80);
    EXPECT_EQ(upload.substr(upload.size() - 6), "\r\nok\r\n");
    EXPECT_EQ(server->mode(), ztsdk::CommServer::CommandMode);
    // What the slicer sends next is command text again, not file data.
    client.send("hello\r\n");
    EXPECT_EQ(ask(client, "~M29\r\n"), head("M29") + "Save file failed.\r\nok\r\n");
    EXPECT_TRUE(fs::is_empty(data));

    g_board->clearTrace();
    EXPECT_EQ(ask(client, "~G1 X1 ;" + std::string(5000, 'c') + "\r\n"), "CMD G1 Error.\r\nok\r\n");
    EXPECT_EQ(ask(client, "~M115 " + std::string(6000, 'x') + "\n"), "CMD M115 Error.\r\nok\r\n");
    EXPECT_TRUE(g_board->receivedCodes().empty());
    EXPECT_EQ(ask(client, "~M650\r\n"), head("M650") + "X: 1.0 Y: 0.5\r\nok\r\n");
}

TEST_F(ListenerTest, ControlIsHeldUntilTheSlicerFallsSilent)
{
    // The test of the heartbeat limit itself: fifteen silent ticks of 1 s take 6 s.
    tessaro::ScopedSilenceScale silence(0.4);
    const auto limit = std::chrono::milliseconds(tessaro::silenceScaledMs(ServerListener::kWatchMs) *
                                                 ServerListener::kHeartBeatTimeoutTicks);
    server->stop();
    server.reset();
    listener.reset();
    start();
    testsupport::QueuedSpy released(listener.get(), &ServerListener::sig_M602);
    Client client(server->boundPort());
    Client other(server->boundPort());
    EXPECT_EQ(ask(client, "~M601 S1\r\n"), head("M601") + "Control Success V2.1.\r\nok\r\n");
    EXPECT_EQ(ask(other, "~M601 S1\r\n"), head("M601") + "Control failed.\r\nok\r\n");
    EXPECT_TRUE(listener->connected());
    // Traffic keeps it, past the limit.
    const auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - since < limit + limit / 3) {
        ask(other, "~M105\r\n");
        QTest::qWait(100);
    }
    EXPECT_TRUE(listener->connected());
    EXPECT_EQ(released.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return released.count() == 1; }, 30000));
    EXPECT_FALSE(listener->connected());
    EXPECT_EQ(ask(other, "~M602\r\n"), head("M602") + "Control Release.\r\nok\r\n");
}

TEST_F(ListenerTest, AnIdleConnectionIsClosed)
{
    // The test of the idle limit itself: twelve silent periods of 5 s become 3 s.
    tessaro::ScopedSilenceScale fast(0.05);
    Client idle(server->boundPort());
    ASSERT_TRUE(idle.connected());
    EXPECT_TRUE(idle.readToClose(30000));
}

}  // namespace
