// Arbitrary print-file lines through the print loop's line rules: line ends,
// comments, the lines never sent, "M25", long lines and the nozzle rule.
#include "serial/printlines.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string raw(reinterpret_cast<const char *>(data), size);
    printlines::stripLineEnd(raw);
    if (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r'))
        __builtin_trap();
    const QString text = QString::fromLocal8Bit(raw.c_str());
    const printlines::Line line = printlines::classify(text);
    // A command never holds a comment, and only a short one has its F and E kept.
    if (line.command.contains(QLatin1Char(';')) || line.command.size() > text.size())
        __builtin_trap();
    if (line.tracksFE && line.command.size() > printlines::kMaxCodeLen)
        __builtin_trap();
    if (line.kind == printlines::Kind::TooLong && line.command.size() <= printlines::kMaxCodeLen)
        __builtin_trap();
    printlines::sendable(line.command);
    for (const bool user : {false, true}) {
        const printlines::NozzleRule rule{240, 10, user, 205};
        const printlines::NozzleOutcome o = printlines::nozzleLine(line.command, rule);
        // Comments, progress and pause lines are told first; every other line
        // is a nozzle line exactly when the nozzle rule takes it.
        const bool toldFirst = line.kind == printlines::Kind::Comment || line.kind == printlines::Kind::Progress ||
                               line.kind == printlines::Kind::Pause;
        if (!toldFirst && o.isNozzle != (line.kind == printlines::Kind::Nozzle))
            __builtin_trap();
        // No nozzle target above the maximum or below 0 ever reaches the board.
        if (o.setsTarget && (o.target < 0 || o.target > rule.maximum))
            __builtin_trap();
        if (o.send && !o.code.endsWith(QLatin1String(" T0")))
            __builtin_trap();
    }
    return 0;
}
