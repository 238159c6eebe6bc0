/*
 * Turns the board's position reply into three checked numbers, and a number into label text with a
 * placeholder when it is unknown.
 */
#include "UI/calibration/positionreply.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <cmath>

BoardPosition readBoardPosition(const QString &reply)
{
    static const QRegularExpression separators(QStringLiteral("[ :]"));
    const QStringList pieces = reply.split(separators, Qt::SkipEmptyParts);
    BoardPosition p;
    // "ok X:1.00 Y:2.00 Z:3.00" gives ok, X, 1.00, Y, 2.00, Z, 3.00: seven pieces, the last at
    // index 6.
    if (pieces.size() < 7)
        return p;
    bool okX = false, okY = false, okZ = false;
    p.x = pieces.at(2).trimmed().toDouble(&okX);
    p.y = pieces.at(4).trimmed().toDouble(&okY);
    p.z = pieces.at(6).trimmed().toDouble(&okZ);
    p.valid = okX && okY && okZ && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    return p;
}

QString positionText(char axis, bool valid, double value)
{
    const QString head = QString(QLatin1Char(axis)) + QStringLiteral(": ");
    return valid ? head + QString::number(value, 'f', 2) : head + QStringLiteral("--");
}
