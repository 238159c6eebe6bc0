// The readers of the board's replies and the G-code tokeniser, as tables.
#include "serial/boardprotocol.h"
#include "serial/printlines.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace boardprotocol;

namespace {
// Must stay outside every value the tables expect, which are 0, 1 and credit counts from 0 up. A
// reader that returned -99 would otherwise pass as one that returned nothing.
constexpr int kNone = -99;  // "no value" in the tables
// Folds three answers into one int so that a failed row prints a number: true is 1, false is 0, no
// value is kNone. False and "no answer" must stay apart, as "ok F\n" and "ok B" show for the
// filament.
int asInt(const std::optional<bool> &v) { return v ? int(*v) : kNone; }
int asInt(const std::optional<int> &v) { return v ? *v : kNone; }
}  // namespace

// A reply counts only when all four numbers can be read. "T:205 /210" has a readable nozzle half,
// yet it is invalid and its numbers stay 0. Since a switched-off heater also reads 0, callers have
// to look at valid first.
TEST(BoardProtocol, TemperatureReplies)
{
    struct Case {
        const char *reply;
        bool valid;
        int n, nt, b, bt;
    } cases[] = {
        {"T:205 /210 B:58 /60", true, 205, 210, 58, 60},
        {"T:205 /210 B:58 /60\n", true, 205, 210, 58, 60},
        {"T:25.7 /0 B:24.2 /0", true, 25, 0, 24, 0},   // decimals cut towards zero
        {"T: 30 / 0 B: 25 / 0", true, 30, 0, 25, 0},   // blanks around the separators
        {"T:x /y B:z /w", false, 0, 0, 0, 0},
        {"T:205 /210", false, 0, 0, 0, 0},
        {"ok 3", false, 0, 0, 0, 0},
        {"send failed.", false, 0, 0, 0, 0},
        {"read data failed,please retry\n", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // The EXPECT checks let the later rows run after a failure, and the streamed reply tells
        // which row failed.
        const TemperatureReply r = readTemperatures(QString::fromLatin1(c.reply));
        EXPECT_EQ(r.valid, c.valid) << c.reply;
        EXPECT_EQ(r.nozzle, c.n) << c.reply;
        EXPECT_EQ(r.nozzleTarget, c.nt) << c.reply;
        EXPECT_EQ(r.bed, c.b) << c.reply;
        EXPECT_EQ(r.bedTarget, c.bt) << c.reply;
    }
    // What screens and hosts call the nozzle's temperature: the offset back on
    // while there is a target, the board's reading without one.
    const TemperatureReply heating = shownTemperatures(readTemperatures("T:180 /190 B:58 /60"), 10);
    // 180 + 10 = 190 for the reading and 190 + 10 = 200 for the target. The bed's 60 is left
    // alone, because the offset belongs to the nozzle.
    EXPECT_EQ(heating.nozzle, 190);
    EXPECT_EQ(heating.nozzleTarget, 200);
    EXPECT_EQ(heating.bedTarget, 60);
    const TemperatureReply idle = shownTemperatures(readTemperatures("T:30 /0 B:25 /0"), 10);
    // A target of 0 means the heater is off. Adding the offset here would show 40 for a nozzle at
    // 30, and a target of 10 that nobody set.
    EXPECT_EQ(idle.nozzle, 30);
    EXPECT_EQ(idle.nozzleTarget, 0);
}

// Both readers get every reply, because the letters mean nothing by themselves: "ok F" is "no
// filament" to one reader and "motion done" to the other. The caller must pick the reader that
// fits the query it sent.
TEST(BoardProtocol, StatusReplies)
{
    struct Case {
        const char *reply;
        int filament, motionDone;
    } cases[] = {
        {"ok T", 1, kNone},
        {"ok F\n", 0, 1},
        {"ok B", kNone, 0},
        {"ok  T", kNone, kNone},                     // single blanks: no second word
        {"ok", kNone, kNone},
        {"send failed.", kNone, kNone},
        {"read data failed,please retry\n", kNone, kNone},
        {"ok T ok T ok T ok T ok T", kNone, kNone},  // longer than any status reply
    };
    for (const Case &c : cases) {
        EXPECT_EQ(asInt(readFilament(QString::fromLatin1(c.reply))), c.filament) << c.reply;
        EXPECT_EQ(asInt(readMotionDone(QString::fromLatin1(c.reply))), c.motionDone) << c.reply;
    }
    const QString endstops = "ok Endstop: X-max:0 Y-max:1 Z-max:0";
    EXPECT_EQ(readEndstops(endstops), "Endstop: X-max:0 Y-max:1 Z-max:0");
    // The full reply has 35 characters. Without the last one, the digit of Z, the whole text is
    // refused rather than handed on cut short.
    EXPECT_EQ(readEndstops(endstops.left(34)), QString());
    // Fields count from 1 over the whole reply, so "ok" is 1, "Endstop:" is 2 and the first axis
    // is 3. Numbers outside the reply, 0 and 6 here, give an empty string.
    for (const auto &[field, word] : std::vector<std::pair<int, const char *>>{
             {3, "X-max:0"}, {4, "Y-max:1"}, {5, "Z-max:0"}, {6, ""}, {0, ""}})
        EXPECT_EQ(readEndstopField(endstops, field), QString::fromLatin1(word)) << field;
    EXPECT_EQ(readFirmwareVersion("ok 1.2.3").value_or("-"), "1.2.3");
    // A failed read is an empty optional here, while readControlVersion below reports it as an
    // empty string.
    EXPECT_FALSE(readFirmwareVersion("send failed.").has_value());
    struct { const char *reply, *version; } versions[] = {
        {"ok FW2.1.0 20220414", "2.1.0"}, {"ok FW2.1.0", "2.1.0"}, {"ok", ""}, {"ok  FW2.1.0", ""}, {"ok ab", ""},
    };
    // The version is the second word less its first two characters: "FW2.1.0" gives "2.1.0" and
    // "ab" gives nothing. A double blank makes the second word empty, so the version is empty too.
    for (const auto &c : versions)
        EXPECT_EQ(readControlVersion(QString::fromLatin1(c.reply)), QString::fromLatin1(c.version)) << c.reply;
}

TEST(BoardProtocol, CreditsAndPositions)
{
    struct Case {
        const char *reply;
        int credits;
    } cases[] = {{"ok 7", 7}, {"ok 0\n", 0}, {"ok", kNone}, {"statusCheck failed", kNone},
                 {"ok 99999999999999", 1000000000}, {"x12y3", 12}};
    // The first run of digits counts, wherever it stands: "x12y3" is 12, not 123. A number too
    // large for an int is capped at 1000000000 instead of wrapping. "ok" without digits is no
    // value, which differs from "ok 0", a board with no free slot.
    for (const Case &c : cases)
        EXPECT_EQ(asInt(readCredits(c.reply)), c.credits) << c.reply;

    // Positions stay text, so "10.00" keeps its zeros and no rounding creeps in.
    const PositionReply p = readPosition("ok X:10.00 Y:-20.50 Z:0.30 A:123.45");
    EXPECT_TRUE(p.valid);
    EXPECT_EQ(p.x, "10.00");
    EXPECT_EQ(p.y, "-20.50");
    EXPECT_EQ(p.z, "0.30");
    EXPECT_EQ(p.a, "123.45");
    EXPECT_FALSE(readPosition("ok X:1 Y:2").valid);
    EXPECT_FALSE(readPosition("ok X:a Y:2 Z:3 A:4").valid);
    // The other axes are still filled in when one is bad, so a readable y does not prove that the
    // reply is valid.
    EXPECT_EQ(readPosition("ok X:a Y:2 Z:3 A:4").y, "2");
    const PositionReply spaced = readPosition("ok X: 10.5 Y: -3 Z: 0.2 A: 0");
    EXPECT_TRUE(spaced.valid);
    EXPECT_EQ(spaced.x, "10.5");
    EXPECT_EQ(spaced.z, "0.2");
    // A blank may follow the colon, as in "X: 10.5", but an empty X must not take the next word,
    // "Y:2", as its value.
    EXPECT_FALSE(readPosition("ok X: Y:2 Z:3 A:4").valid);
}

TEST(BoardProtocol, GcodeLines)
{
    struct Case {
        const char *line;
        const char *command;
        // Tells a comment from an empty line, since both leave an empty command.
        bool commentOnly;
        // The first word as it stands: a line number is not skipped, so "N12 G1 X5" has the code
        // "N12".
        const char *code;
        const char *s, *e;  // the S and E values, "-" when absent
    } cases[] = {
        {"G1 X10 Y10 E1.5 ; travel", "G1 X10 Y10 E1.5", false, "G1", "-", "1.5"},
        {"; a comment", "", true, "", "-", "-"},
        {"M104 S200\r\n", "M104 S200", false, "M104", "200", "-"},
        {"M104 S200 T0", "M104 S200 T0", false, "M104", "200", "-"},
        {"  G1\tX5  E2 ", "  G1\tX5  E2", false, "G1", "-", "2"},
        {"M117 SEE", "M117 SEE", false, "M117", "EE", "-"},  // words by their first letter
        {"", "", false, "", "-", "-"},
        {"N12 G1 X5", "N12 G1 X5", false, "N12", "-", "-"},
    };
    for (const Case &c : cases) {
        const GcodeLine g = tokenize(QString::fromLatin1(c.line));
        EXPECT_EQ(g.command, QString::fromLatin1(c.command)) << c.line;
        EXPECT_EQ(g.commentOnly, c.commentOnly) << c.line;
        EXPECT_EQ(g.code(), QString::fromLatin1(c.code)) << c.line;
        EXPECT_EQ(g.value('S').value_or("-"), QString::fromLatin1(c.s)) << c.line;
        EXPECT_EQ(g.value('E').value_or("-"), QString::fromLatin1(c.e)) << c.line;
    }
    EXPECT_TRUE(isPureQuery("M105"));
    EXPECT_TRUE(isPureQuery("M121"));
    EXPECT_FALSE(isPureQuery("G1 X1"));
    // Switching a heater off still changes the board's state, so it is no query. The difference
    // matters for repeats: the print stream tests expect a code whose reply is garbled to be
    // written once, and only a pure query to be asked twice.
    EXPECT_FALSE(isPureQuery("M104 S0 T0"));
}

namespace {

using printlines::Kind;

TEST(BoardProtocol, TextThatFitsInOneFrame)
{
    // std::string rather than a C string, because one case holds a zero byte: the explicit length
    // 3 keeps it, where a plain literal would end at "X1". The UTF-8 case guards against a signed
    // char comparison, in which bytes such as \xc3 are negative and look like control characters.
    const std::pair<std::string, bool> cases[] = {
        {"X10 E5 F600", true},        {"", true},
        {"X10 ~M104 S300", false},    {"~", false},               // "~" starts a frame
        {"X10\r\nM104 S300", false}, {"X10\n", false},           // line ends end one
        {"X10\rM104", false},         {std::string("X1\0", 3), false},
        {"X10\x1b[2J", false},        {"X10\x7f", false},
        {"Druckkopf \xc3\xa4", true},  // UTF-8 text is no framing
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitsInOneFrame(c.first), c.second) << c.first;
}

TEST(PrintLines, EachLineByTheLoopsRules)
{
    // The names count differently: this one has 300 zeros and 306 characters in all, while long253
    // is 6 + 247 = 253 characters in all and still fits.
    const QString long300 = QStringLiteral("G1 X1 ") + QString(300, QLatin1Char('0'));
    const QString long253 = QStringLiteral("G1 X1 ") + QString(247, QLatin1Char('0'));
    struct Case {
        QString line;
        Kind kind;
        QString command;
        // levelled holds for "G1" lines, also behind a line number, blank or tab, but not for
        // "G28" or for a line that is too long.
        bool levelled, sendable;
    } cases[] = {
        {"G1 X10 Y10 ; travel", Kind::Command, "G1 X10 Y10", true, true},
        {"; a comment", Kind::Comment, "", false, false},
        {"   ;indented comment", Kind::Comment, "", false, false},
        {"M73 P50", Kind::Progress, "M73 P50", false, true},
        {"M18", Kind::MotorsOff, "M18", false, true},
        {"M25", Kind::Pause, "M25", false, true},
        {"M25 ; pause here", Kind::Pause, "M25", false, true},
        {"M104 S200", Kind::Nozzle, "M104 S200", false, true},
        {"M109 S200 T0", Kind::Nozzle, "M109 S200 T0", false, true},
        {"M104 S200 T1", Kind::Command, "M104 S200 T1", false, true},  // the other nozzle is not this one's
        {"M104 T0", Kind::Command, "M104 T0", false, true},            // no target
        {"M140 S60", Kind::Command, "M140 S60", false, true},
        {"M107", Kind::Command, "M107", false, true},
        {"G28", Kind::Command, "G28", false, true},
        {"N12 G1 X5", Kind::Command, "N12 G1 X5", true, true},
        {" G1 X5", Kind::Command, " G1 X5", true, true},
        {"\tG1 X5", Kind::Command, "\tG1 X5", true, false},
        {"T0", Kind::Command, "T0", false, false},
        {"", Kind::Empty, "", false, false},
        {long253, Kind::Command, long253, true, true},
        {long300, Kind::TooLong, long300, false, true},
    };
    for (const Case &c : cases) {
        const printlines::Line l = printlines::classify(c.line);
        EXPECT_EQ(l.kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(l.command, c.command) << c.line.toStdString();
        EXPECT_EQ(l.levelled, c.levelled) << c.line.toStdString();
        // Judged from the command's text alone, so kind must be checked as well: long300 is
        // sendable by its text, yet TooLong. A leading blank passes, a leading tab does not.
        EXPECT_EQ(printlines::sendable(l.command), c.sendable) << c.line.toStdString();
        // Worked out from the kind instead of tabled. Empty lines and "M18" count as tracked too;
        // comments, "M73" and "M25" do not.
        const bool recorded = l.kind != Kind::Comment && l.kind != Kind::Progress && l.kind != Kind::Pause;
        EXPECT_EQ(l.tracksFE, recorded && l.command.size() <= printlines::kMaxCodeLen) << c.line.toStdString();
    }
    // A copy, not a reference, because stripLineEnd edits the string in place.
    for (std::string raw : {"G1 X1\n", "G1 X1\r\n", "G1 X1\r", "G1 X1"}) {
        printlines::stripLineEnd(raw);
        EXPECT_EQ(raw, "G1 X1");
    }
}

TEST(PrintLines, NozzleRule)
{
    // The maximum is applied before the offset: 260 becomes 240, then 230. The other way round,
    // 260 - 10 = 250 would be capped to 240 and sent ten degrees too high.
    const printlines::NozzleRule plain{240, 10, false, 0};
    // The user's 205 is already the board's figure, so the wait goes out as "S205" and the offset
    // is not taken off again.
    const printlines::NozzleRule user{240, 10, true, 205};
    struct Case {
        const char *line;
        printlines::NozzleRule rule;
        // Two flags, because a nozzle line can be recognised and still be held back. Under the
        // user's target "M104 S200" is a nozzle line with nothing to send, and must not go out
        // unchanged as an ordinary command.
        bool isNozzle, send;
        const char *code;
        // Under a user's target, a line within the maximum reports the file's own 200, neither 190
        // nor 205.
        const char *printingTemp;
    } cases[] = {
        {"M104 S200 T0", plain, true, true, "M104 S190 T0", "190"},
        {"M104 S200", plain, true, true, "M104 S190 T0", "190"},        // "T0" left out: the same offset
        {"M104 S260 T0", plain, true, true, "M104 S230 T0", "230"},     // capped at the maximum
        {"M104 S5", plain, true, true, "M104 S0 T0", "0"},              // never below 0
        {"M104 S200.5", plain, true, true, "M104 S190.5 T0", "190.5"},  // read as a number
        {"M104 Sabc", plain, true, true, "M104 S0 T0", "0"},            // no number: 0
        {"M109 S260", plain, true, true, "M109 S230 T0", "230"},
        {"M104 S200 T1", plain, false, false, "", ""},
        {"M104 T0", plain, false, false, "", ""},
        {"G1 S200", plain, false, false, "", ""},
        {"M104 S200", user, true, false, "", "200"},                     // the user's target stands
        {"M109 S200", user, true, true, "M109 S205 T0", "200"},          // and a wait waits for it
        {"M104 S260", user, true, true, "M104 S230 T0", "230"},          // above the maximum still capped
    };
    for (const Case &c : cases) {
        const printlines::NozzleOutcome o = printlines::nozzleLine(QString::fromLatin1(c.line), c.rule);
        EXPECT_EQ(o.isNozzle, c.isNozzle) << c.line;
        EXPECT_EQ(o.send, c.send) << c.line;
        EXPECT_EQ(o.code, QString::fromLatin1(c.code)) << c.line;
        // Other lines set no printing temperature, so the empty text in their rows is only a
        // filler.
        if (c.isNozzle)
            EXPECT_EQ(o.printingTemp, QString::fromLatin1(c.printingTemp)) << c.line;
    }
}

}  // namespace
