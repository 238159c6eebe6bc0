#pragma once
// What the print loop does with one line of a print file, without the board:
// line ends, comments, the lines that never reach the board, the file's own
// pause ("M25"), lines too long for a frame, and the nozzle rule. The loop in
// SerialObject applies these; the fuzz target and the table test call them.
#include <QtCore/QString>
#include <string>

namespace printlines {

// A frame holds at most this many characters of command (the frame then has 256 bytes).
constexpr int kMaxCodeLen = 253;

// Removes the line end ("\n", "\r\n", stray "\r") from a line read from the file.
void stripLineEnd(std::string &raw);

enum class Kind {
    Comment,  // only a comment: skipped whole
    Progress,   // "M7x" (progress and the like): skipped whole
    MotorsOff,  // "M18": remembered as the current line, never sent while printing
    Pause,    // "M25": the file's own pause
    Empty,    // nothing left to send; the line's tail still runs
    TooLong,  // longer than a frame: counted, never sent
    Nozzle,   // "M104"/"M109" with "S" for the one nozzle: see nozzleLine
    Command,  // a command for the board (sendable tells whether it goes)
};

struct Line {
    Kind kind = Kind::Empty;
    QString command;       // the line without comment and line end
    bool levelled = false; // a "G1" the levelling mesh corrects when it is on
    bool tracksFE = false; // its "F" and "E" are remembered for the pause
};

// Classifies one line (line end already stripped or not). Pure.
Line classify(const QString &line);

// Whether a command (after the mesh correction) goes to the board: it starts
// with "M" or "G", or its second word at single blanks, trimmed, does ("N12 G1").
bool sendable(const QString &code);

// The nozzle rule: the target is read as a number, capped at the nozzle's
// maximum and lowered by the nozzle offset (never below 0, one decimal); while
// the user has set a target of their own, the file's target within the maximum
// is not applied (a waiting "M109" still waits, for the user's target).
struct NozzleRule {
    int maximum = 0;       // the fitted nozzle's maximum
    int offset = 0;        // the nozzle offset of the settings
    bool userTarget = false;
    double userValue = 0;  // the user's target as sent to the board
};
struct NozzleOutcome {
    bool isNozzle = false;    // false: not a nozzle line for this nozzle
    bool send = false;
    QString code;             // what goes to the board when send
    bool setsTarget = false;  // the job's nozzle target becomes `target`
    double target = 0;
    QString printingTemp;     // the target text the loop keeps
};
NozzleOutcome nozzleLine(const QString &command, const NozzleRule &rule);

// The general number form with six significant digits (200, 12.3, 0.5).
QString formatNumber(double value);

}  // namespace printlines
