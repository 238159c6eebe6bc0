// The LAN command server over real loopback sockets, driven by a scripted listener.
#include "lan_client.h"
#include "src/CommandStream.h"
#include "src/NetworkServer.h"
#include "platform/timescale.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <memory>

using lantest::Client;
using lantest::ScriptedListener;
using lantest::waitUntil;
using ztsdk::CommServer;
using ztsdk::NetworkServer;

namespace {

struct Expected {
    std::string letter;
    int number;
    std::string args;
    bool tooLong = false;
};

bool operator==(const Expected &a, const ScriptedListener::Seen &b)
{
    return a.letter == b.letter && a.number == b.number && a.args == b.args && a.tooLong == b.tooLong;
}

// A command line ended by a CR is answered at once, so whether the LF of a
// CR LF split across reads is still in its arguments depends on the split;
// everything before the line end does not.
std::string withoutLineEnd(std::string args)
{
    while (!args.empty() && (args.back() == '\n' || args.back() == '\r'))
        args.pop_back();
    return args;
}

bool sameCommand(const Expected &a, const ScriptedListener::Seen &b)
{
    return a.letter == b.letter && a.number == b.number && withoutLineEnd(a.args) == withoutLineEnd(b.args) &&
           a.tooLong == b.tooLong;
}

std::string describe(const std::vector<ScriptedListener::Seen> &seen)
{
    std::string text;
    for (const auto &s : seen)
        text += s.letter + std::to_string(s.number) + (s.tooLong ? "(too long)" : "") + "[" + s.args + "] ";
    return text;
}

std::vector<ScriptedListener::Seen> parseChunks(const std::vector<std::string> &chunks)
{
    ztsdk::CommandStream stream;
    std::vector<ScriptedListener::Seen> seen;
    for (const std::string &chunk : chunks) {
        size_t at = 0;
        while (at < chunk.size()) {
            ztsdk::Command command;
            bool found = false;
            at += stream.feed(chunk.data() + at, chunk.size() - at, command, found);
            if (found)
                seen.push_back({command.letter, command.number, command.args, command.tooLong});
        }
    }
    return seen;
}

std::vector<std::string> bytewise(const std::vector<std::string> &chunks)
{
    std::vector<std::string> out;
    for (const std::string &chunk : chunks)
        for (char c : chunk)
            out.push_back(std::string(1, c));
    return out;
}

std::string joined(const std::vector<std::string> &chunks)
{
    std::string all;
    for (const std::string &chunk : chunks)
        all += chunk;
    return all;
}

class ServerTest : public ::testing::Test {
protected:
    void startServer(bool framed = false)
    {
        server.reset(new NetworkServer("127.0.0.1", 0, framed));
        server->setListener(&listener);
        ASSERT_EQ(server->start(), 0);
        port = server->boundPort();
        ASSERT_NE(port, 0u);
    }
    void SetUp() override { startServer(); }
    void TearDown() override { server.reset(); }

    // An upload's 5 s idle limit is under test in one case only (which sets
    // its own): elsewhere a loaded machine's pause between an upload's
    // command and its data must not end it.
    tessaro::ScopedSilenceScale patient{6};
    ScriptedListener listener;
    std::unique_ptr<NetworkServer> server;
    unsigned port = 0;
};

const std::string kSentinel = "~M999\r\n";
// Arguments keep their line end, and the default reply echoes them.
const std::string kSentinelReply = "CMD M999 \r\n Received.\r\nok\r\n";

struct StreamCase {
    const char *name;
    std::vector<std::string> chunks;
    std::vector<Expected> expected;
};

std::vector<StreamCase> streamCases()
{
    const std::string overlong = "~M117 " + std::string(5000, 'x') + "\r\n";
    const std::string overlongUpload = "~M28 5 0:/user/" + std::string(5000, 'n');
    // Lines of exactly kMaxLine bytes and one more, before their line ends.
    const std::string full = "~M117 " + std::string(ztsdk::CommandStream::kMaxLine - 6, 'x');
    const std::string fullArgs = full.substr(5);
    const std::string fullUpload = "~M28 5 0:/user/" + std::string(ztsdk::CommandStream::kMaxLine - 15, 'n');
    return {
        {"arguments with CRLF", {"~M601 S1\r\n"}, {{"M", 601, " S1\r\n"}}},
        {"leading blanks", {"  ~G28\r\n"}, {{"G", 28, "\r\n"}}},
        {"number split across reads", {"~M6", "01\r\n"}, {{"M", 601, "\r\n"}}},
        {"two lines in one read", {"~M17\r\n~M18 X\r\n"}, {{"M", 17, "\r\n"}, {"M", 18, " X\r\n"}}},
        {"LF line ends", {"~M105\n~G1 X10 Y5\n"}, {{"M", 105, "\n"}, {"G", 1, " X10 Y5\n"}}},
        {"CR and LF in separate reads", {"~M105\r", "\n~M115\r\n"}, {{"M", 105, "\r"}, {"M", 115, "\r\n"}}},
        {"lone CR at the end answered at once", {"~M105\r"}, {{"M", 105, "\r"}}},
        // An upload's line ends only at a LF: a CR inside its name stays (and
        // the name is refused), however the bytes were split.
        {"lone CR inside an upload name", {"~M28 11 0:/user/cr\rname.gcode\r\n"},
         {{"M", 28, " 11 0:/user/cr\rname.gcode\r\n"}}},
        {"upload line's CR LF split", {"~M28 5 0:/user/a.gx\r", "\n~M105\r\n"},
         {{"M", 28, " 5 0:/user/a.gx\r\n"}, {"M", 105, "\r\n"}}},
        {"lone CR ends a line", {"~M1 a\r~M2 b\r\n"}, {{"M", 1, " a\r"}, {"M", 2, " b\r\n"}}},
        {"leading junk line", {"hello\r\n~M115\r\n"}, {{"M", 115, "\r\n"}}},
        {"junk before the tilde", {"xx~M115\r\n~M114\r\n"}, {{"M", 114, "\r\n"}}},
        {"lower-case letter", {"~m601\r\n~M601\r\n"}, {{"M", 601, "\r\n"}}},
        {"leading zeros", {"~M0028 10 0:/user/a.gx\r\n"}, {{"M", 28, " 10 0:/user/a.gx\r\n"}}},
        {"number too large", {"~M99999999999\r\n~M1\r\n"}, {{"M", 1, "\r\n"}}},
        {"no digits", {"~G\r\n~GX\r\n"}, {}},
        // Known by its start, to be answered; the rest of its line is dropped.
        {"overlong line", {overlong.substr(0, 3000), overlong.substr(3000) + "~M105\r\n"},
         {{"M", 117, " " + std::string(ztsdk::CommandStream::kMaxLine - 6, 'x'), true}, {"M", 105, "\r\n"}}},
        {"overlong upload line with a lone CR", {overlongUpload + "\rrest\r\n~M105\r\n"},
         {{"M", 28, overlongUpload.substr(4, ztsdk::CommandStream::kMaxLine - 4), true}, {"M", 105, "\r\n"}}},
        {"overlong junk", {std::string(5000, 'j') + "~M1\r\n~M2\r\n"}, {{"M", 2, "\r\n"}}},
        // The limit counts the bytes before the line end, whichever it is.
        {"longest line ending LF", {full + "\n~M105\r\n"}, {{"M", 117, fullArgs + "\n"}, {"M", 105, "\r\n"}}},
        {"longest line ending CR LF", {full + "\r\n~M105\r\n"}, {{"M", 117, fullArgs + "\r\n"}, {"M", 105, "\r\n"}}},
        {"longest line ending CR", {full + "\r~M105\r\n"}, {{"M", 117, fullArgs + "\r"}, {"M", 105, "\r\n"}}},
        {"longest upload line ending CR LF", {fullUpload + "\r\n~M105\r\n"},
         {{"M", 28, fullUpload.substr(4) + "\r\n"}, {"M", 105, "\r\n"}}},
        {"one byte more ending LF", {full + "y\n~M105\r\n"}, {{"M", 117, fullArgs, true}, {"M", 105, "\r\n"}}},
        {"one byte more ending CR LF", {full + "y\r\n~M105\r\n"}, {{"M", 117, fullArgs, true}, {"M", 105, "\r\n"}}},
        {"one byte more ending CR", {full + "y\r~M105\r\n"}, {{"M", 117, fullArgs, true}, {"M", 105, "\r\n"}}},
        // A CR inside an upload's name counts; the CR of its CR LF does not.
        {"upload name with a CR one byte over", {fullUpload.substr(0, fullUpload.size() - 1) + "\r" + "n\r\n~M105\r\n"},
         {{"M", 28, fullUpload.substr(4, fullUpload.size() - 5) + "\r", true}, {"M", 105, "\r\n"}}},
        {"blank lines", {"\r\n\n  \r\n~M27\r\n"}, {{"M", 27, "\r\n"}}},
    };
}

}  // namespace

// Every stream gives the same commands however it is split: as listed, one
// byte at a time and in one piece; and the same again through a real socket.
TEST_F(ServerTest, CommandLinesDoNotDependOnHowTheStreamIsSplit)
{
    listener.acceptUpload = false;  // "M" 28 stays a plain command here
    for (const StreamCase &c : streamCases()) {
        SCOPED_TRACE(c.name);
        bool asListed = true;
        for (const auto &chunks : {c.chunks, bytewise(c.chunks), std::vector<std::string>{joined(c.chunks)}}) {
            auto seen = parseChunks(chunks);
            ASSERT_EQ(seen.size(), c.expected.size()) << describe(seen);
            for (size_t i = 0; i < seen.size(); ++i) {
                EXPECT_TRUE(sameCommand(c.expected[i], seen[i])) << describe(seen);
                if (asListed)
                    EXPECT_TRUE(c.expected[i] == seen[i]) << describe(seen);
            }
            asListed = false;
        }

        listener.reset();
        Client client(port);
        ASSERT_TRUE(client.connected());
        for (const std::string &chunk : c.chunks) {
            ASSERT_TRUE(client.send(chunk));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(client.send(kSentinel));
        ASSERT_NE(client.readUntil(kSentinelReply).find(kSentinelReply), std::string::npos);
        auto seen = listener.commands();
        ASSERT_EQ(seen.size(), c.expected.size() + 1) << describe(seen);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_TRUE(sameCommand(c.expected[i], seen[i])) << describe(seen);
    }
}

// Lines are read as the pattern ^\s*~(G|M)(\d+)(.*) reads them with the
// regular-expression library's Perl defaults (a line may start after a CR, a
// LF or a form feed, but not between a CR and its LF; blanks cross line
// ends; the arguments run to the end): the same command, or none, for lines
// made of the bytes that matter, in every order.
TEST(CommandLine, ReadsAsTheCommandPatternDoes)
{
    const boost::regex pattern("^\\s*~(G|M)(\\d+)(.*)");
    auto byPattern = [&pattern](const std::string &line, ztsdk::Command &command) {
        boost::smatch match;
        if (!boost::regex_search(line, match, pattern))
            return false;
        const std::string digits = match[2].str();
        errno = 0;
        const long value = std::strtol(digits.c_str(), nullptr, 10);
        if (errno == ERANGE || value > INT_MAX)
            return false;
        command.letter = match[1].str();
        command.number = static_cast<int>(value);
        command.args = match[3].str();
        return true;
    };
    std::vector<std::string> lines = {
        "", "~M105", "  ~G28\r\n", "x~M1", "x\r~M1 a\r\n", "x\r\n~M2", "x\f~M3", "\f\f \t\v~G4 b", "x\r\n\r\n  ~M5",
        "~M", "~MX\n~M6", "~m7\n~M8", "~M99999999999\n~M9", "~M0028 5", "\r\n~M10\rrest\nmore", "~G~M11",
        "\x85~M12", "a\x85~M13\n", std::string("\0~M14", 5), std::string("a\n\0~M15", 7),
    };
    // Every line of up to four bytes from those that matter, and longer random ones.
    const std::string alphabet = std::string(" \t\n\v\f\r~GMx19") + '\0';
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> next;
        for (const std::string &line : level)
            for (char c : alphabet)
                next.push_back(line + c);
        lines.insert(lines.end(), next.begin(), next.end());
        level = std::move(next);
    }
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        std::string line;
        const int length = 5 + static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 40;
        for (int j = 0; j < length; ++j)
            line += alphabet[((seed = seed * 1103515245u + 12345u) >> 16) % alphabet.size()];
        lines.push_back(line);
    }
    for (const std::string &line : lines) {
        ztsdk::Command ours, theirs;
        const bool found = ztsdk::CommandStream::parseLine(line, ours);
        ASSERT_EQ(found, byPattern(line, theirs)) << testing::PrintToString(line);
        if (found) {
            EXPECT_EQ(ours.letter, theirs.letter) << testing::PrintToString(line);
            EXPECT_EQ(ours.number, theirs.number) << testing::PrintToString(line);
            EXPECT_EQ(ours.args, theirs.args) << testing::PrintToString(line);
        }
    }
}

// An overlong line followed by megabytes of line ends, of the kinds that cost
// most (CRs inside an upload's line, and lone CRs), is answered once and the
// next command after them is answered too.
TEST_F(ServerTest, AnOverlongLineAndMegabytesOfCRsAreAnswered)
{
    const std::string crs(4u << 20, '\r');
    const std::string name = " 10 0:/user/aaaaa";
    struct Case {
        const char *name;
        std::string sent;
        std::string reply;
        bool tooLong;
    } cases[] = {
        {"an upload's line", "~M28" + name + crs + "\n~M105\r\n",
         "CMD M28 Error.\r\nok\r\nCMD M105 \r\n Received.\r\nok\r\n", true},
        {"a long command", "~M117 " + std::string(5000, 'x') + crs + "~M105\r\n",
         "CMD M117 Error.\r\nok\r\nCMD M105 \r\n Received.\r\nok\r\n", true},
        {"an upload's line within the limit", "~M28" + name + crs.substr(0, 3000) + "\n~M105\r\n",
         "CMD M28 Received.\r\nCMD M105 \r\n Received.\r\nok\r\n", false},
    };
    listener.acceptUpload = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        listener.reset();
        Client client(port);
        std::thread sender([&] { client.send(c.sent); });
        // A wait for the answer, not a measure of its time: bench_lan has that.
        EXPECT_EQ(client.readUntil(c.reply, 120000), c.reply);
        sender.join();
        const auto seen = listener.commands();
        ASSERT_EQ(seen.size(), 2u) << describe(seen);
        EXPECT_EQ(seen[0].tooLong, c.tooLong);
        if (!c.tooLong)
            EXPECT_EQ(seen[0].args, name + crs.substr(0, 3000) + "\n");
        EXPECT_EQ(seen[1].number, 105);
    }
}

TEST_F(ServerTest, DefaultRepliesFollowEachCommandInOrder)
{
    struct Case {
        std::string sent;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {"~M999\r\n", "CMD M999 \r\n Received.\r\nok\r\n"},
        {"~M611 X\r\n", "CMD M611  X\r\n Received.\r\nok\r\n"},
        {"~G1 X10\n", "CMD G1  X10\n Received.\r\nok\r\n"},
        {"~M105\r\n~M114\r\n", "CMD M105 \r\n Received.\r\nok\r\nCMD M114 \r\n Received.\r\nok\r\n"},
        // A line too long to take in whole is answered, never run: an upload
        // does not begin, and what follows is command text.
        {"~M117 " + std::string(5000, 'x') + "\r\n~M114\r\n",
         "CMD M117 Error.\r\nok\r\nCMD M114 \r\n Received.\r\nok\r\n"},
        {"~M28 5 0:/user/" + std::string(5000, 'n') + ".gx\r\nhello\r\n~M105\r\n",
         "CMD M28 Error.\r\nok\r\nCMD M105 \r\n Received.\r\nok\r\n"},
    };
    for (const Case &c : cases) {
        Client client(port);
        ASSERT_TRUE(client.send(c.sent));
        EXPECT_EQ(client.readUntil(c.reply), c.reply);
    }
    EXPECT_EQ(listener.data(), "");
    EXPECT_EQ(server->mode(), CommServer::CommandMode);
}

TEST_F(ServerTest, EleventhConnectionIsRefusedUntilOneEnds)
{
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < NetworkServer::kMaxConnections; ++i) {
        clients.emplace_back(new Client(port));
        ASSERT_TRUE(clients.back()->send(kSentinel));
        ASSERT_EQ(clients.back()->readUntil(kSentinelReply), kSentinelReply) << "connection " << i;
    }
    Client eleventh(port);
    ASSERT_TRUE(eleventh.connected());
    EXPECT_TRUE(eleventh.readToClose());
    EXPECT_EQ(eleventh.received(), "max connection arrived, goodbye");

    // A client that leaves without reading its reply costs the server nothing.
    ASSERT_TRUE(clients[0]->send(kSentinel));
    clients[0]->close();
    bool served = waitUntil([&] {
        Client next(port);
        next.send(kSentinel);
        return next.readUntil(kSentinelReply, 500) == kSentinelReply;
    });
    EXPECT_TRUE(served);
    for (size_t i = 1; i < clients.size(); ++i) {
        ASSERT_TRUE(clients[i]->send("~M105\r\n"));
        EXPECT_NE(clients[i]->readUntil("CMD M105").find("CMD M105"), std::string::npos);
    }
}

// The upload takes exactly the announced size; what follows in the same read
// is command text again, whether or not the listener reports the file done.
TEST_F(ServerTest, UploadTakesExactlyTheAnnouncedSize)
{
    struct Case {
        const char *name;
        bool accept;
        bool reportDone;
        std::string sent;
        std::string data;
        std::vector<Expected> commands;
    };
    const std::vector<Case> cases = {
        {"pipelined end", true, true, "~M28 5 0:/user/a.gx\r\nHELLO~M29\r\n", "HELLO",
         {{"M", 28, " 5 0:/user/a.gx\r\n"}, {"M", 29, "\r\n"}}},
        {"listener never reports done", true, false, "~M28 5 0:/user/a.gx\r\nHELLO~M29\r\n", "HELLO",
         {{"M", 28, " 5 0:/user/a.gx\r\n"}, {"M", 29, "\r\n"}}},
        {"data with line ends and tildes", true, true, "~M28 10 0:/user/b.gx\n~M105\r\nG1\n~M29\n", "~M105\r\nG1\n",
         {{"M", 28, " 10 0:/user/b.gx\n"}, {"M", 29, "\n"}}},
        {"empty file", true, true, "~M28 0 0:/user/e.gx\r\n~M29\r\n", "",
         {{"M", 28, " 0 0:/user/e.gx\r\n"}, {"M", 29, "\r\n"}}},
        {"refused upload", false, true, "~M28 5 0:/user/a.gx\r\nHELLO\r\n~M29\r\n", "",
         {{"M", 28, " 5 0:/user/a.gx\r\n"}, {"M", 29, "\r\n"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        listener.reset();
        listener.acceptUpload = c.accept;
        listener.reportDone = c.reportDone;
        Client client(port);
        ASSERT_TRUE(client.send(c.sent));
        ASSERT_TRUE(waitUntil([&] { return listener.commands().size() >= c.commands.size(); }));
        auto seen = listener.commands();
        ASSERT_EQ(seen.size(), c.commands.size()) << describe(seen);
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_TRUE(c.commands[i] == seen[i]) << describe(seen);
        EXPECT_EQ(listener.data(), c.data);
        EXPECT_EQ(server->mode(), CommServer::CommandMode);
    }
    // The empty upload was completed at once with one empty piece.
    listener.reset();
    listener.acceptUpload = true;
    Client client(port);
    ASSERT_TRUE(client.send("~M28 0 0:/user/e.gx\r\n"));
    ASSERT_TRUE(waitUntil([&] { return listener.dataCalls() == 1; }));
    // The connection's thread hands the piece over before it leaves data mode.
    EXPECT_TRUE(waitUntil([&] { return server->mode() == CommServer::CommandMode; }));
}

TEST_F(ServerTest, DataModeBelongsToTheUploadingConnection)
{
    Client uploader(port);
    Client other(port);
    ASSERT_TRUE(uploader.send("~M28 16 0:/user/a.gx\r\n"));
    ASSERT_NE(uploader.readUntil("ok\r\n").find("Writing to file"), std::string::npos);
    EXPECT_EQ(server->mode(), CommServer::DataMode);

    ASSERT_TRUE(other.send("~M105\r\n"));
    EXPECT_EQ(other.readUntil("ok\r\n"), "CMD M105 \r\n Received.\r\nok\r\n");
    ASSERT_TRUE(uploader.send("~M105\r\nABCDEFGHI"));
    ASSERT_TRUE(waitUntil([&] { return listener.data().size() == 16; }));
    EXPECT_EQ(listener.data(), "~M105\r\nABCDEFGHI");
    auto seen = listener.commands();
    ASSERT_EQ(seen.size(), 2u) << describe(seen);
    EXPECT_EQ(seen[1].number, 105);
    EXPECT_TRUE(waitUntil([&] { return server->mode() == CommServer::CommandMode; }));
}

// Only the uploading connection's own silence ends its upload.
TEST_F(ServerTest, SilenceOfAnotherConnectionDoesNotEndTheUpload)
{
    // The test of the silence limit itself: 5 s of silence become 2 s.
    tessaro::ScopedSilenceScale silence(0.4);
    using Clock = std::chrono::steady_clock;
    const auto limit = std::chrono::milliseconds(tessaro::silenceScaledMs(NetworkServer::kSilenceSeconds * 1000LL));
    server.reset();
    startServer();
    // The uploader keeps talking while the other connection stays silent well
    // past the limit. A loaded machine can hold this thread for as long as the
    // limit; a try in which the uploader fell silent that long proves nothing
    // and is made again.
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 5) << "the machine never let the uploader keep talking for a try";
        listener.reset();
        Client idle(port);
        ASSERT_TRUE(idle.send(kSentinel));
        ASSERT_EQ(idle.readUntil(kSentinelReply), kSentinelReply);
        const Clock::time_point idleSince = Clock::now();
        Client uploader(port);
        ASSERT_TRUE(uploader.send("~M28 100000 0:/user/a.gx\r\n"));
        Clock::time_point lastSent = Clock::now();
        uploader.readUntil("ok\r\n");
        std::string sent;
        bool keptTalking = true;
        for (int i = 0; Clock::now() - idleSince < limit * 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::string piece = "chunk-" + std::to_string(i) + ";";
            ASSERT_TRUE(uploader.send(piece));
            keptTalking = keptTalking && Clock::now() - lastSent < limit / 2;
            lastSent = Clock::now();
            sent += piece;
        }
        if (!keptTalking)
            continue;
        ASSERT_TRUE(waitUntil([&] { return listener.data() == sent; }));
        EXPECT_EQ(server->mode(), CommServer::DataMode);

        // The uploader's own silence ends it, at the scaled limit: the bound lies
        // below the unscaled 5 s, so a limit that ignored its scale fails here.
        EXPECT_TRUE(waitUntil([&] { return server->mode() == CommServer::CommandMode; }, 4500));
        ASSERT_TRUE(uploader.send("~M29\r\n"));
        ASSERT_TRUE(waitUntil([&] { return listener.commands().size() == 3; }));
        EXPECT_EQ(listener.commands().back().number, 29);
        EXPECT_EQ(listener.data(), sent);
        return;
    }
}

TEST_F(ServerTest, FramedUploadChecksEveryFrame)
{
    server.reset();
    startServer(true);
    EXPECT_EQ(NetworkServer::crc32("123456789", 9), 0xCBF43926u);
    auto frame = [](uint32_t sequence, const std::string &payload, bool corrupt) {
        uint32_t crc = NetworkServer::crc32(payload.data(), static_cast<int>(payload.size())) ^ (corrupt ? 1u : 0u);
        std::string bytes;
        for (uint32_t word : {0u, sequence, static_cast<uint32_t>(payload.size()), crc})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes += static_cast<char>((word >> shift) & 0xFF);
        return bytes + payload;
    };
    Client client(port);
    ASSERT_TRUE(client.send("~M28 10 0:/user/a.gx\r\n"));
    client.readUntil("ok\r\n");
    client.clearReceived();
    ASSERT_TRUE(client.send(frame(1, "HELLO", false) + frame(2, "WORLD", true) + frame(3, "WORLD", false)
                            + "~M29\r\n"));
    const std::string acks = "N0001 ok.\r\nN0002 error.\r\nN0003 ok.\r\n";
    EXPECT_EQ(client.readUntil(acks + "CMD M29 \r\n Received.\r\nok\r\n"),
              acks + "CMD M29 \r\n Received.\r\nok\r\n");
    EXPECT_EQ(listener.data(), "HELLOWORLD");
}

TEST_F(ServerTest, StartFailsWhenThePortIsTaken)
{
    NetworkServer second("127.0.0.1", port, false);
    EXPECT_EQ(second.start(), -EADDRINUSE);
    EXPECT_EQ(second.stop(), 0);
}
