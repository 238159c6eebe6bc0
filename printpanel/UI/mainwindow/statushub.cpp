// Reading the board's status replies for the main window's tick.
#include "UI/mainwindow/statushub.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include "resources/resources.h"

namespace {

QStringList fields(const QString &reply, const char *separators)
{
    return reply.split(QRegularExpression(QString::fromLatin1(separators)), Qt::SkipEmptyParts);
}

int intField(const QStringList &f, int i)
{
    return f.value(i).trimmed().toInt();  // not a number: 0
}

constexpr int kEndstopMinLength = 35;
constexpr int kEndstopStart = 3;
constexpr int kEndstopLength = 32;

}  // namespace

TemperatureReading readTemperatures(const QString &reply, int nozzleOffset)
{
    const QStringList f = fields(reply, "[ :/]");
    TemperatureReading r;
    const int boardTarget = intField(f, 2);
    if (boardTarget > 0) {
        r.targetNozzle = boardTarget + nozzleOffset;
        r.currentNozzle = intField(f, 1) + nozzleOffset;
    } else {
        r.currentNozzle = intField(f, 1);
    }
    r.currentPlatform = intField(f, 4);
    r.targetPlatform = intField(f, 5);
    return r;
}

float readExtruderPosition(const QString &reply)
{
    return fields(reply, "[ :]").value(8).trimmed().toFloat();
}

QString readEndstopText(const QString &reply)
{
    return reply.size() >= kEndstopMinLength ? reply.mid(kEndstopStart, kEndstopLength) : QString();
}

bool readFilamentPresent(const QString &reply)
{
    return reply.split(' ').value(1).trimmed() == QLatin1String("T");
}

QString preheatIconName(int currentNozzle)
{
    if (currentNozzle > kHotNozzle)
        return QStringLiteral("top_Preheat_3.png");
    if (currentNozzle > kWarmNozzle)
        return QStringLiteral("top_Preheat_2.png");
    return QStringLiteral("top_Preheat_1.png");
}

void FilamentAccount::printingTick(float position)
{
    const float d = position - lastPosition;
    if (d > kStepMm) {
        usedMm = position + offsetMm;
        lastPosition = position;
    } else if (d < -kStepMm) {
        if (lastPosition - kWrapThresholdMm > 0.000001f)
            offsetMm += kWrapMm;
        lastPosition = position;
    }
    idle = false;
}

int FilamentAccount::idleTick()
{
    if (idle) {
        usedMm = lastPosition = offsetMm = 0.0f;
        return 0;
    }
    idle = true;
    return static_cast<int>(usedMm);
}
