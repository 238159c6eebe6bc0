// Arbitrary print-file lines through the G-code tokeniser.
#include "serial/boardprotocol.h"

#include <QtCore/QRegularExpression>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromLocal8Bit(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const boardprotocol::GcodeLine g = boardprotocol::tokenize(line);
    // The command never holds a comment, nor grows beyond the line.
    if (g.command.contains(QLatin1Char(';')) || g.command.size() > line.size())
        __builtin_trap();
    // The hand-made word split agrees with splitting on the pattern.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]"));
    if (g.words != g.command.split(blanks, Qt::SkipEmptyParts))
        __builtin_trap();
    for (const char letter : {'S', 'E', 'F', 'X', 'Y', 'Z', 'T'})
        g.value(QLatin1Char(letter));
    boardprotocol::isPureQuery(g.command.toStdString());
    return 0;
}
