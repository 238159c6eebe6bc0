// The print loop's rules for one line of a print file.
#include "serial/printlines.h"

#include "serial/boardprotocol.h"

#include <QtCore/QStringList>
#include <cmath>

namespace printlines {

namespace {
// No heater target below 0 ever reaches the board: "M104 S-10 T0" would
// switch the nozzle off or confuse the firmware.
double heaterTarget(double value) { return value < 0 ? 0 : value; }
}  // namespace

QString formatNumber(double value) { return QString::number(value, 'g', 6); }

void stripLineEnd(std::string &raw)
{
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n'))
        raw.pop_back();
}

Line classify(const QString &text)
{
    // Real slicers write "G1 X10 Y10 ; travel": the command part is what counts.
    const boardprotocol::GcodeLine g = boardprotocol::tokenize(text);
    Line line;
    line.command = g.command;
    const QString &command = line.command;
    if (g.commentOnly) {
        line.kind = Kind::Comment;
        return line;
    }
    if (command.contains(QLatin1String("M7"))) {  // M73 progress and the like are not for the board
        line.kind = Kind::Progress;
        return line;
    }
    if (command.contains(QLatin1String("M25"))) {
        line.kind = Kind::Pause;
        return line;
    }
    line.tracksFE = command.size() <= kMaxCodeLen;
    // A nozzle line is told by the words of its command, as nozzleLine reads them.
    const boardprotocol::GcodeLine c = boardprotocol::tokenize(command);
    if ((c.is("M104") || c.is("M109")) && c.has(QLatin1Char('S'))) {
        const std::optional<QString> tool = c.value(QLatin1Char('T'));
        if (!tool || *tool == QLatin1String("0")) {
            line.kind = Kind::Nozzle;
            return line;
        }
    }
    if (command.contains(QLatin1String("M18"))) {
        line.kind = Kind::MotorsOff;
    } else if (command.isEmpty()) {
        line.kind = Kind::Empty;
    } else if (command.size() > kMaxCodeLen) {
        line.kind = Kind::TooLong;
    } else {
        line.kind = Kind::Command;
        line.levelled = command.contains(QLatin1String("G1"));
    }
    return line;
}

bool sendable(const QString &code)
{
    if (code.startsWith(QLatin1Char('M')) || code.startsWith(QLatin1Char('G')))
        return true;
    const QStringList fields = code.split(QLatin1Char(' '));
    const QString second = fields.size() > 1 ? fields.at(1).trimmed() : QString();
    return !second.isEmpty() && (second.startsWith(QLatin1Char('M')) || second.startsWith(QLatin1Char('G')));
}

NozzleOutcome nozzleLine(const QString &command, const NozzleRule &rule)
{
    NozzleOutcome out;
    const boardprotocol::GcodeLine g = boardprotocol::tokenize(command);
    const bool waits = g.is("M109");
    if (!(g.is("M104") || waits))
        return out;
    const std::optional<QString> sText = g.value(QLatin1Char('S'));
    const std::optional<QString> tool = g.value(QLatin1Char('T'));
    if (!sText || (tool && *tool != QLatin1String("0")))
        return out;
    out.isNozzle = true;
    // The target is read as a number: "S200.5" is 200.5 degrees, not 0.
    bool ok = false;
    const double wanted = sText->trimmed().toDouble(&ok);
    out.printingTemp = *sText;
    double value;
    if (ok && rule.maximum < wanted) {
        value = heaterTarget(rule.maximum - rule.offset);
    } else if (rule.userTarget) {
        // The user's own target stands; a waiting line still waits, for that target.
        out.send = waits;
        if (waits)
            out.code = g.code() + QLatin1String(" S") + formatNumber(rule.userValue) + QLatin1String(" T0");
        return out;
    } else {
        value = heaterTarget((ok ? wanted : 0) - rule.offset);
    }
    value = std::round(value * 10) / 10;
    out.printingTemp = formatNumber(value);
    out.setsTarget = true;
    out.target = value;
    out.code = g.code() + QLatin1String(" S") + formatNumber(value) + QLatin1String(" T0");
    out.send = true;
    return out;
}

}  // namespace printlines
