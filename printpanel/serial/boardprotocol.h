#pragma once
// The board's replies and the G-code lines, each read in one place. Every
// reader says whether the reply had its proper form; callers decide what a
// malformed one means for them (keep the last state, read 0, try again).
// Temperatures read from a reply are the board's own; shownTemperatures turns
// them into what every screen and host means by a temperature.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <string>

namespace boardprotocol {

// "M105": "T:<n> /<target> B:<b> /<target>" (whole or decimal numbers).
struct TemperatureReply {
    bool valid = false;  // the four numbers in that form
    int nozzle = 0;
    int nozzleTarget = 0;
    int bed = 0;
    int bedTarget = 0;
};
TemperatureReply readTemperatures(const QString &reply);
// The board heats the nozzle to the job's target less the nozzle offset of the
// settings. What the screens and the print job's hosts call the nozzle's
// temperature and target is the board's plus that offset while the nozzle has
// a target (the file's own number), and the board's reading when it has none.
TemperatureReply shownTemperatures(const TemperatureReply &board, int nozzleOffset);

// "M114": "ok X:<x> Y:<y> Z:<z> A:<e>" (a blank may follow a colon); each
// text as the board wrote it.
struct PositionReply {
    bool valid = false;  // all four axes present
    QString x, y, z, a;
};
PositionReply readPosition(const QString &reply);

// "M119": the end-stop text, 32 characters from index 3; empty for a short reply.
QString readEndstops(const QString &reply);

// "M119": one end-stop's word ("X-max:1"), the reply's fields counted from 1
// at single blanks ("ok Endstop: X-max:0 Y-max:0 Z-max:1": X is 3, Y 4, Z 5);
// empty when the reply is shorter.
QString readEndstopField(const QString &reply, int field);

// "M113": true with filament, false without; nothing for any other reply
// (a failed or garbled exchange says nothing about the sensor).
std::optional<bool> readFilament(const QString &reply);

// "M121"/"M122": true when the moves are done ("ok F"), false while busy
// ("ok B"); nothing for any other reply.
std::optional<bool> readMotionDone(const QString &reply);

// The free-slot count that ends every reply to a paced code and to "M117":
// the first run of digits (capped at 10^9); nothing when the reply has none.
std::optional<int> readCredits(const std::string &reply);

// The same count when the reply is that and nothing else ("ok 7"): the
// replies of queries ("T:..", "ok X:..", "ok F") carry none.
std::optional<int> readFreeSlots(const std::string &reply);

// "M901": the firmware's version text after "ok " (empty when absent).
std::optional<QString> readFirmwareVersion(const QString &reply);
// "M901" as the About page shows it ("ok FW2.1.0 20220414" gives "2.1.0"): the
// second field at single blanks (empty fields count), trimmed, less its
// two-letter prefix; empty when the reply has no such field.
QString readControlVersion(const QString &reply);

// One G-code line: the command without its comment (";" to the end) and
// line end, and its words split at blanks.
struct GcodeLine {
    QString command;        // the line without comment, line end and trailing blanks
    bool commentOnly = false;  // a line that held only a comment
    QStringList words;      // the command's words, split at blanks, empty ones skipped

    // The first word ("G1", "M104"), upper case as written.
    QString code() const { return words.value(0); }
    bool is(const char *name) const { return code() == QLatin1String(name); }
    // The text after the letter of the first word that starts with it ("G" of
    // "N12 G1 X5" is "1"), or nothing when no word does.
    std::optional<QString> value(QChar letter) const;
    bool has(QChar letter) const { return value(letter).has_value(); }
};
GcodeLine tokenize(const QString &line);

// What a heater code says: the nozzle's ("M104", "M109") or the bed's
// ("M140", "M190") target, on when above zero; the board takes a missing or
// negative target as off.
struct HeaterWord {
    enum Heater { None, Nozzle, Bed };
    Heater heater = None;
    bool on = false;
};
HeaterWord readHeaterWord(const GcodeLine &line);
// A heater code that switches its heater off.
bool isHeaterOff(const QString &code);

// Pure queries: asking again changes nothing on the board.
bool isPureQuery(const std::string &code);

// True when text can travel inside one board frame ("~" code CR LF) as it
// stands: no "~" (it starts a new frame), no CR or LF (they end one) and no
// other control character. Outside text (the LAN, a cloud, a typed value) is
// checked with it before it becomes part of a code.
bool fitsInOneFrame(const std::string &text);

}  // namespace boardprotocol
