// Readers of the board's replies and the G-code line tokeniser.
#include "serial/boardprotocol.h"

#include <QtCore/QRegularExpression>

namespace boardprotocol {

namespace {

// This ceiling fits a 32-bit int, so the cast at the end of readCredits loses nothing.
constexpr long kCreditCap = 1000000000L;
// The start plus the length below, 3 + 32, so a reply that passes this test holds the whole field.
constexpr int kEndstopMinLength = 35;
constexpr int kEndstopStart = 3;
constexpr int kEndstopLength = 32;

// A number as the board writes it; decimals are cut towards zero.
bool readNumber(const QString &text, int &out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The range is tested before the cast to int, and a refused number leaves out as it was.
    if (!ok || v > 1e6 || v < -1e6)
        return false;
    out = static_cast<int>(v);
    return true;
}

// The second word of a short status reply ("ok T", "ok F", "ok B").
QString statusWord(const QString &reply)
{
    const QString line = reply.trimmed();
    if (line.size() > 16 || !line.startsWith(QLatin1String("ok ")))
        return QString();
    return line.split(QLatin1Char(' ')).value(1).trimmed();  // single blanks: "ok  T" has no word
}

}  // namespace

// "T:210.5 /210 B:60 /60" splits into T, 210.5, 210, B, 60, 60 and reads as nozzle 210 of 210, bed
// 60 of 60. Further fields are ignored; a line that begins with anything but "T:" is not valid.
TemperatureReply readTemperatures(const QString &reply)
{
    TemperatureReply r;
    static const QRegularExpression separators(QStringLiteral("[ :/]"));
    const QString line = reply.trimmed();
    if (!line.startsWith(QLatin1String("T:")))
        return r;
    const QStringList f = line.split(separators, Qt::SkipEmptyParts);
    if (f.size() < 6 || f.at(0) != QLatin1String("T") || f.at(3) != QLatin1String("B"))
        return r;
    if (!readNumber(f.at(1), r.nozzle) || !readNumber(f.at(2), r.nozzleTarget) || !readNumber(f.at(4), r.bed) ||
        !readNumber(f.at(5), r.bedTarget)) {
        // The numbers go straight into r, so a bad later one would otherwise leave the earlier
        // ones behind in an invalid reply.
        r = TemperatureReply();
        return r;
    }
    r.valid = true;
    return r;
}

// The offset applies only while the nozzle has a target: with offset 5, 195 of 200 becomes 200 of
// 205. With no target the measured value passes unchanged. The bed is never shifted.
TemperatureReply shownTemperatures(const TemperatureReply &board, int nozzleOffset)
{
    TemperatureReply r = board;
    if (board.nozzleTarget > 0) {
        r.nozzleTarget = board.nozzleTarget + nozzleOffset;
        r.nozzle = board.nozzle + nozzleOffset;
    } else {
        r.nozzleTarget = 0;
    }
    return r;
}

// The values stay text exactly as the board wrote them. An invalid result may still hold the axes
// that were found, so valid must be looked at first.
PositionReply readPosition(const QString &reply)
{
    PositionReply r;
    const QStringList words = reply.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int found = 0;
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w.size() < 2 || w.at(1) != QLatin1Char(':'))
            continue;
        // Some firmware writes a blank after the colon ("X: 10.5").
        const QString text = w.size() == 2 ? words.value(i + 1) : w.mid(2);
        bool ok = false;
        text.toDouble(&ok);
        if (!ok)
            continue;
        QString *slot = nullptr;
        switch (w.at(0).toLatin1()) {
        case 'X': slot = &r.x; break;
        case 'Y': slot = &r.y; break;
        case 'Z': slot = &r.z; break;
        case 'A': slot = &r.a; break;
        default: break;
        }
        // The first value of a letter wins, so a later "X:" neither replaces it nor counts twice
        // towards the four.
        if (slot != nullptr && slot->isEmpty()) {
            *slot = text;
            ++found;
        }
    }
    r.valid = found == 4;
    return r;
}

// The reply is not trimmed first: the field is cut by position, and a leading blank would shift
// it.
QString readEndstops(const QString &reply)
{
    return reply.size() >= kEndstopMinLength ? reply.mid(kEndstopStart, kEndstopLength) : QString();
}

// Fields count from 1, and two blanks in a row enclose an empty field: in "a  b", b is field 3.
QString readEndstopField(const QString &reply, int field)
{
    const QStringList fields = reply.split(QLatin1Char(' '));
    return field >= 1 && fields.size() >= field ? fields.at(field - 1).trimmed() : QString();
}

std::optional<bool> readFilament(const QString &reply)
{
    const QString w = statusWord(reply);
    if (w == QLatin1String("T"))
        return true;
    if (w == QLatin1String("F"))
        return false;
    return std::nullopt;
}

// "ok F" means true here but false in readFilament, so the two readers can't be exchanged. An
// unreadable reply stays distinct from both answers.
std::optional<bool> readMotionDone(const QString &reply)
{
    const QString w = statusWord(reply);
    if (w == QLatin1String("F"))
        return true;
    if (w == QLatin1String("B"))
        return false;
    return std::nullopt;
}

// Takes the first run of digits wherever it stands: "ok 12 7" gives 12.
std::optional<int> readCredits(const std::string &reply)
{
    size_t pos = reply.find_first_of("0123456789");
    if (pos == std::string::npos)
        return std::nullopt;
    long value = 0;
    while (pos < reply.size() && reply[pos] >= '0' && reply[pos] <= '9') {
        value = value * 10 + (reply[pos] - '0');
        if (value > kCreditCap)
            value = kCreditCap;  // a garbled reply cannot overflow the count
        ++pos;
    }
    return static_cast<int>(value);
}

// Stricter than readCredits: "ok 12\r\n" gives 12, but "ok 12 T:20" is refused rather than read as
// 12.
std::optional<int> readFreeSlots(const std::string &reply)
{
    size_t end = reply.size();
    while (end > 0 && (reply[end - 1] == '\n' || reply[end - 1] == '\r' || reply[end - 1] == ' '))
        --end;
    if (end <= 3 || reply.compare(0, 3, "ok ") != 0)
        return std::nullopt;
    for (size_t i = 3; i < end; ++i)
        if (reply[i] < '0' || reply[i] > '9')
            return std::nullopt;
    return readCredits(reply.substr(3, end - 3));
}

// A bare "ok" gives an empty version, which differs from no value for a reply that doesn't begin
// with "ok".
std::optional<QString> readFirmwareVersion(const QString &reply)
{
    const QString line = reply.trimmed();
    if (!line.startsWith(QLatin1String("ok")))
        return std::nullopt;
    return line.mid(2).trimmed();
}

// Drops the first two characters of the second field: "ok V:1.2" gives "1.2".
QString readControlVersion(const QString &reply)
{
    const QStringList fields = reply.split(QLatin1Char(' '));
    if (fields.size() < 2)
        return QString();
    return fields.at(1).trimmed().mid(2);
}

// The search is case-sensitive and includes the command word itself. A letter standing alone gives
// an empty string, not a missing value.
std::optional<QString> GcodeLine::value(QChar letter) const
{
    for (int i = 0; i < words.size(); ++i) {
        if (words.at(i).startsWith(letter))
            return words.at(i).mid(1);
    }
    return std::nullopt;
}

// "G1 X5 ; move\n" gives the command "G1 X5" and the words G1 and X5. Leading blanks stay in the
// command but not in the words.
GcodeLine tokenize(const QString &line)
{
    GcodeLine g;
    QString code = line;
    while (code.endsWith(QLatin1Char('\n')) || code.endsWith(QLatin1Char('\r')))
        code.chop(1);
    const int semicolon = code.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        code.truncate(semicolon);
    while (!code.isEmpty() && (code.endsWith(QLatin1Char(' ')) || code.endsWith(QLatin1Char('\t')) ||
                               code.endsWith(QLatin1Char('\r'))))
        code.chop(1);
    // A blank line without a semicolon does not count as a comment.
    g.commentOnly = semicolon >= 0 && code.trimmed().isEmpty();
    g.command = code;
    // Split on blanks and tabs by hand: this runs for every line of a print.
    const QChar *const data = code.constData();
    // data points into code, so code must stay unchanged until the loop ends.
    const int size = code.size();
    for (int i = 0; i < size;) {
        while (i < size && (data[i] == QLatin1Char(' ') || data[i] == QLatin1Char('\t')))
            ++i;
        const int start = i;
        while (i < size && data[i] != QLatin1Char(' ') && data[i] != QLatin1Char('\t'))
            ++i;
        if (i > start)
            g.words.append(code.mid(start, i - start));
    }
    return g;
}

HeaterWord readHeaterWord(const GcodeLine &line)
{
    HeaterWord w;
    if (line.is("M104") || line.is("M109"))
        w.heater = HeaterWord::Nozzle;
    else if (line.is("M140") || line.is("M190"))
        w.heater = HeaterWord::Bed;
    else
        return w;
    const std::optional<QString> target = line.value(QLatin1Char('S'));
    // A missing or unreadable S counts as off, just like "S0".
    w.on = target && target->toDouble() > 0;
    return w;
}

bool isHeaterOff(const QString &code)
{
    const HeaterWord w = readHeaterWord(tokenize(code));
    return w.heater != HeaterWord::None && !w.on;
}

// The text up to the first blank must match exactly, so "M114 R" passes but a leading blank or a
// line end right after the word does not.
bool isPureQuery(const std::string &code)
{
    static const char *const queries[] = {"M105", "M113", "M114", "M117", "M119", "M121", "M122", "M901"};
    const std::string word = code.substr(0, code.find(' '));
    for (const char *q : queries)
        if (word == q)
            return true;
    return false;
}

bool fitsInOneFrame(const std::string &text)
{
    // Unsigned, because bytes from 0x80 up would be negative in a signed char and be refused as
    // control characters.
    for (unsigned char c : text) {
        if (c == '~' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

}  // namespace boardprotocol
