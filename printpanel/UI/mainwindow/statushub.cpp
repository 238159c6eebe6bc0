// Reading the board's status replies for the main window's tick.
#include "UI/mainwindow/statushub.h"

#include "resources/resources.h"
#include "serial/boardprotocol.h"

TemperatureReading readTemperatures(const QString &reply, int nozzleOffset)
{
    const boardprotocol::TemperatureReply t =
        boardprotocol::shownTemperatures(boardprotocol::readTemperatures(reply), nozzleOffset);
    TemperatureReading r;
    if (!t.valid)
        return r;  // a failed exchange reads as zeros, as the status strip has always shown
    r.currentNozzle = t.nozzle;
    r.targetNozzle = t.nozzleTarget;
    r.currentPlatform = t.bed;
    r.targetPlatform = t.bedTarget;
    return r;
}

float readExtruderPosition(const QString &reply)
{
    return boardprotocol::readPosition(reply).a.toFloat();
}

QString readEndstopText(const QString &reply)
{
    return boardprotocol::readEndstops(reply);
}

bool readFilamentPresent(const QString &reply)
{
    return boardprotocol::readFilament(reply).value_or(false);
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
