// The socket.io client: the packet codec on its own, then against the npm
// socket.io 2.x (Engine.IO 3) and 4.x (Engine.IO 4) servers over TLS.
#include "cloudprinter/sio/sio_client.h"
#include "platform/timescale.h"
#include "polarpeer.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <unistd.h>

using namespace sio;
using polartest::PolarPeer;
using polartest::waitFor;

namespace {

// Builds a folder name under the current directory, or under /tmp when getcwd fails and returns
// null. The process id keeps test programs that run side by side out of each other's folders.
std::string workDir(const std::string &name)
{
    char cwd[4096];
    return std::string(getcwd(cwd, sizeof cwd) ? cwd : "/tmp") + "/sio-work-" +
           std::to_string(getpid()) + "-" + name;
}

// One Packet takes every decode in turn, so each call must overwrite what the one before left in
// it. After the event, for instance, type has to change to Connect and then to Disconnect.
TEST(SioPacket, DecodesTheForms)
{
    Packet p;
    ASSERT_TRUE(decodePacket("2[\"welcome\",{\"challenge\":\"abc\"}]", p));
    EXPECT_EQ(p.type, Packet::Event);
    EXPECT_EQ(p.nsp, "/");
    EXPECT_EQ(p.eventName, "welcome");
    ASSERT_EQ(p.args.size(), 1u);
    EXPECT_EQ(p.args[0]->text("challenge"), "abc");

    // The namespace runs up to the comma, and the digits before the bracket are the
    // acknowledgement id, 17. The array's first element is the event name, so its seven elements
    // leave six arguments. 1 and 2.5 must stay apart as Integer and Double.
    ASSERT_TRUE(decodePacket("2/admin,17[\"x\",1,2.5,\"t\",[1],true,null]", p));
    EXPECT_EQ(p.nsp, "/admin");
    EXPECT_EQ(p.id, 17);
    ASSERT_EQ(p.args.size(), 6u);
    EXPECT_EQ(p.args[0]->kind(), Message::Kind::Integer);
    EXPECT_EQ(p.args[1]->kind(), Message::Kind::Double);
    EXPECT_DOUBLE_EQ(p.args[1]->getDouble(), 2.5);
    EXPECT_EQ(p.args[2]->kind(), Message::Kind::String);
    EXPECT_EQ(p.args[3]->kind(), Message::Kind::Array);
    EXPECT_EQ(p.args[4]->kind(), Message::Kind::Boolean);
    EXPECT_EQ(p.args[5]->kind(), Message::Kind::Null);

    ASSERT_TRUE(decodePacket("0{\"sid\":\"s1\"}", p));
    EXPECT_EQ(p.type, Packet::Connect);
    ASSERT_TRUE(decodePacket("0", p));
    ASSERT_TRUE(decodePacket("1", p));
    EXPECT_EQ(p.type, Packet::Disconnect);
    ASSERT_TRUE(decodePacket("2[\"s\",\"\\u00e9\\ud83d\\ude00\"]", p));
    EXPECT_EQ(p.args[0]->getString(), "\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(SioPacket, RefusesMalformedAndBinary)
{
    Packet p;
    // Each text breaks one rule: no type or an unknown one, an event without an array or without a
    // string as its name, a trailing comma, a number with a leading zero, a raw control character,
    // text after the end, an acknowledgement without an id, an id too large for an integer. The
    // one starting with 51- is a binary event, which is refused even though it is well formed.
    for (const char *bad : {"", "9", "x", "2", "2{\"a\":1}", "2[]", "2[1]", "2[\"a\",]", "51-[\"a\",{}]",
                            "2[\"a\",01]", "2[\"a\",\"\x01\"]", "2[\"a\"] x", "3[1]", "299999999999999999999[\"a\"]"})
        EXPECT_FALSE(decodePacket(bad, p)) << bad;
    // Deep nesting is refused instead of recursing without bound.
    EXPECT_FALSE(decodePacket("2[\"a\"," + std::string(10000, '[') + std::string(10000, ']') + "]", p));
    OpenInfo info;
    // The open packet needs a string sid and two intervals that are not negative and fit the
    // integer type: a numeric sid, -1 and 1e99 all fail.
    EXPECT_TRUE(decodeOpen("{\"sid\":\"a\",\"pingInterval\":25000,\"pingTimeout\":5000,\"upgrades\":[]}", info));
    EXPECT_EQ(info.pingTimeout, 5000);
    for (const char *bad : {"", "{}", "{\"sid\":1,\"pingInterval\":1,\"pingTimeout\":1}",
                            "{\"sid\":\"a\",\"pingInterval\":-1,\"pingTimeout\":1}",
                            "{\"sid\":\"a\",\"pingInterval\":1e99,\"pingTimeout\":1}"})
        EXPECT_FALSE(decodeOpen(bad, info)) << bad;
}

TEST(SioPacket, EncodesEventsThatDecodeAgain)
{
    MessagePtr o = Message::object();
    // 200.0 has no fraction, yet it must decode as Double again further down, so the encoder has
    // to write it in a form that differs from the integer 3.
    o->set("serialNumber", "ZT000001").set("status", Message::integer(3)).set("tool0", Message::floating(200.0));
    o->set("q", "say \"hi\"\n");
    const std::string text = encodeEvent("", "status", {o});
    EXPECT_EQ(text.substr(0, 10), "2[\"status\"");
    Packet p;
    ASSERT_TRUE(decodePacket(text, p));
    EXPECT_EQ(p.args[0]->text("q"), "say \"hi\"\n");
    EXPECT_EQ(p.args[0]->get("status")->getInt(), 3);
    EXPECT_EQ(p.args[0]->get("tool0")->kind(), Message::Kind::Double);
    EXPECT_EQ(encodeConnect(""), "0");
    // A namespace given without its slash gets one, and a comma ends it. The default namespace,
    // given as an empty string or as a slash, is left out of the packet altogether.
    EXPECT_EQ(encodeConnect("admin"), "0/admin,");
    EXPECT_EQ(encodeDisconnect("/"), "1");
}

// What a client saw, from the network thread.
struct Seen {
    // Guards events, which the network thread appends to while the test thread reads. The counters
    // are atomic instead, so the tests can poll them without the lock.
    std::mutex mutex;
    std::atomic<int> fails{0}, closes{0}, reconnects{0}, socketOpens{0}, socketCloses{0};
    std::vector<std::pair<std::string, MessagePtr>> events;
    size_t count(const std::string &name)
    {
        std::lock_guard<std::mutex> l(mutex);
        size_t n = 0;
        for (auto &e : events)
            n += e.first == name;
        return n;
    }
    // Searches from the newest event backwards and returns null when the name has not arrived. The
    // tests therefore wait on count() before they use the result.
    MessagePtr last(const std::string &name)
    {
        std::lock_guard<std::mutex> l(mutex);
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name)
                return it->second;
        return nullptr;
    }
};

// Hooks every listener to the counters of seen, which the lambdas hold by reference. Call it
// before connect(), or the first open and the welcome event could pass unheard.
void listen(Client &c, Seen &seen)
{
    c.setFailListener([&] { ++seen.fails; });
    c.setCloseListener([&](CloseReason) { ++seen.closes; });
    c.setReconnectListener([&](unsigned, unsigned) { ++seen.reconnects; });
    c.setSocketOpenListener([&](const std::string &) { ++seen.socketOpens; });
    c.setSocketCloseListener([&](const std::string &) { ++seen.socketCloses; });
    SocketPtr s = c.socket("");
    for (const char *name : {"welcome", "kinds", "helloResponse"})
        s->on(name, [&](const std::string &n, const MessagePtr &m, bool, MessageList &) {
            std::lock_guard<std::mutex> l(seen.mutex);
            seen.events.emplace_back(n, m);
        });
}

class SioServers : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { polartest::testAuthority(workDir("ca")); }
    ClientOptions options() const
    {
        // The parameter is the socket.io major version. The tests hand the same number to the
        // peer, so client and server speak the same protocol: 2 goes with Engine.IO 3, 4 with
        // Engine.IO 4.
        ClientOptions o;
        o.protocol = GetParam() == 2 ? Protocol::EngineIo3 : Protocol::EngineIo4;
        o.caBundle = getenv("TESSARO_CA_BUNDLE");
        return o;
    }
    // A member of the fixture, so the scale is in force before the test body makes its client and
    // stays until the test ends.
    tessaro::ScopedTimeScale fast{0.1};  // reconnection back-off
};

// Walks one connection through its whole life: handshake, an event out, events in, heartbeats, and
// a close that the client asks for.
TEST_P(SioServers, HandshakeEventsPingAndClose)
{
    PolarPeer::Options po;
    po.version = GetParam();
    PolarPeer peer(workDir("main" + std::to_string(GetParam())), po);
    ASSERT_TRUE(peer.start()) << peer.error();
    Client client(options());
    Seen seen;
    listen(client, seen);
    client.connect(peer.url());
    ASSERT_TRUE(waitFor([&] { return seen.count("welcome") == 1; }));
    EXPECT_EQ(seen.socketOpens, 1);
    EXPECT_EQ(seen.last("welcome")->text("challenge").size(), 24u);

    // One object argument out, and the kinds of message that come in.
    MessagePtr o = Message::object();
    o->set("serialNumber", "ZT000001").set("status", Message::integer(3)).set("bed", Message::floating(60.5));
    client.socket("")->emitEvent("status", o);
    ASSERT_TRUE(waitFor([&] { return peer.eventsNamed("status").size() == 1; }));
    const Json::Value status = peer.eventsNamed("status")[0]["data"];
    EXPECT_EQ(status["serialNumber"].asString(), "ZT000001");
    EXPECT_EQ(status["status"].asInt(), 3);
    EXPECT_DOUBLE_EQ(status["bed"].asDouble(), 60.5);

    const std::vector<std::pair<std::string, Message::Kind>> kinds = {
        {"{\"a\":1}", Message::Kind::Object}, {"[1,2]", Message::Kind::Array}, {"\"text\"", Message::Kind::String},
        {"42", Message::Kind::Integer}, {"1.5", Message::Kind::Double}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        ASSERT_TRUE(peer.emitEvent("kinds", kinds[i].first));
        // Waiting for the count to reach i + 1 makes sure that last() returns the event just sent
        // and not the one of the previous round.
        ASSERT_TRUE(waitFor([&] { return seen.count("kinds") == i + 1; }));
        EXPECT_EQ(seen.last("kinds")->kind(), kinds[i].second) << kinds[i].first;
    }

    // Several heartbeats later the connection still stands (the peer pings every second).
    usleep(3500 * 1000);
    EXPECT_EQ(peer.clients(), 1);
    EXPECT_EQ(seen.socketCloses, 0);
    EXPECT_EQ(seen.reconnects, 0);

    client.close();
    // Closing finishes on another thread, so the test waits for the listener instead of checking
    // at once. The peer notices the departure in its own time, hence the second wait below.
    ASSERT_TRUE(waitFor([&] { return seen.closes == 1; }));
    EXPECT_EQ(seen.socketCloses, 1);
    ASSERT_TRUE(waitFor([&] { return peer.clients() == 0; }));
    EXPECT_FALSE(client.opened());
}

// The server goes away and comes back while the client stays up. The counts in seen run on across
// the restart, so the second connection shows as a second welcome and a second open.
TEST_P(SioServers, ReconnectsAfterTheServerRestarts)
{
    PolarPeer::Options po;
    po.version = GetParam();
    PolarPeer peer(workDir("restart" + std::to_string(GetParam())), po);
    ASSERT_TRUE(peer.start()) << peer.error();
    Client client(options());
    Seen seen;
    listen(client, seen);
    client.connect(peer.url());
    ASSERT_TRUE(waitFor([&] { return seen.count("welcome") == 1; }));

    peer.stop();
    ASSERT_TRUE(waitFor([&] { return seen.socketCloses == 1; }));
    // An attempt has to be reported while the server is still down; only then is it started again.
    ASSERT_TRUE(waitFor([&] { return seen.reconnects >= 1; }));
    // The same port is needed because the client goes on calling the URL it was first given.
    ASSERT_TRUE(peer.start(peer.port())) << peer.error();
    ASSERT_TRUE(waitFor([&] { return seen.count("welcome") == 2; }, 30000));
    EXPECT_EQ(seen.socketOpens, 2);
    EXPECT_EQ(seen.closes, 0);  // a lost connection is no close

    // The event goes out after the restart without a new connect() or listen(), which shows that
    // the client's socket works on the new connection.
    client.socket("")->emitEvent("status", Message::object());
    ASSERT_TRUE(waitFor([&] { return peer.eventsNamed("status").size() == 1; }));

    // Leaving the namespace keeps the connection; joining again reopens it.
    client.socket("")->close();
    ASSERT_TRUE(waitFor([&] { return seen.socketCloses == 2; }));
    // Asking for the socket again is enough to join. The third open follows the first connection
    // and the one after the restart.
    client.socket("");
    ASSERT_TRUE(waitFor([&] { return seen.socketOpens == 3; }));
    client.close();
    ASSERT_TRUE(waitFor([&] { return seen.closes == 1; }));
}

// A server that sends the client away is not called again, as socket.io's
// own clients do.
TEST_P(SioServers, AServerDisconnectIsFinal)
{
    PolarPeer::Options po;
    po.version = GetParam();
    PolarPeer peer(workDir("away" + std::to_string(GetParam())), po);
    ASSERT_TRUE(peer.start()) << peer.error();
    Seen seen;  // outlives the client
    Client client(options());
    listen(client, seen);
    client.connect(peer.url());
    ASSERT_TRUE(waitFor([&] { return seen.count("welcome") == 1; }));
    ASSERT_TRUE(peer.disconnectAll());
    // Here closes reaches 1 though the test has not called close(). After a lost connection, as in
    // the restart test, it stays at 0.
    ASSERT_TRUE(waitFor([&] { return seen.closes == 1; }));
    EXPECT_EQ(seen.socketCloses, 1);
    // Many back-off periods later (1 s, scaled) nobody came back.
    usleep(1500 * 1000);
    EXPECT_EQ(seen.reconnects, 0);
    EXPECT_EQ(peer.clients(), 0);
    // The peer's own log confirms it: still just the one connect from the start.
    EXPECT_EQ(peer.eventsNamed("connect").size(), 1u);
    EXPECT_FALSE(client.opened());
}

// The peer's certificate carries only the name wrong.example, so the TLS handshake must fail
// before any socket.io packet is exchanged. No open and no welcome may be seen.
TEST_P(SioServers, RefusesACertificateForAnotherName)
{
    PolarPeer::Options po;
    po.version = GetParam();
    po.subjectAltName = "DNS:wrong.example";
    PolarPeer peer(workDir("wrongname" + std::to_string(GetParam())), po);
    ASSERT_TRUE(peer.start()) << peer.error();
    Client client(options());
    Seen seen;
    listen(client, seen);
    client.connect(peer.url());
    ASSERT_TRUE(waitFor([&] { return seen.fails >= 2; }, 30000));  // and it keeps trying
    EXPECT_EQ(seen.socketOpens, 0);
    EXPECT_EQ(seen.count("welcome"), 0u);
    // Closing must also end a client that has not once connected and is still retrying, and it
    // must report this through the close listener.
    client.close();
    ASSERT_TRUE(waitFor([&] { return seen.closes == 1; }));
}

// Runs each SioServers test twice, with the suffixes socketio2 and socketio4 in the test names.
INSTANTIATE_TEST_SUITE_P(Versions, SioServers, ::testing::Values(2, 4),
                         [](const ::testing::TestParamInfo<int> &i) { return "socketio" + std::to_string(i.param); });

}  // namespace

int main(int argc, char **argv)
{
    // Qt keeps a reference to argc, so both have to live until the tests are done. They do, as all
    // of them belong to main.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
