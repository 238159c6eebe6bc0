// Reading the board's status replies for the main window's tick.
#include "UI/mainwindow/statushub.h"

#include "resources/resources.h"
#include "serial/boardprotocol.h"

std::optional<TemperatureReading> readTemperatures(const QString &reply, int nozzleOffset)
{
    const boardprotocol::TemperatureReply t =
        boardprotocol::shownTemperatures(boardprotocol::readTemperatures(reply), nozzleOffset);
    if (!t.valid)
        return std::nullopt;
    TemperatureReading r;
    r.currentNozzle = t.nozzle;
    r.targetNozzle = t.nozzleTarget;
    r.currentPlatform = t.bed;
    r.targetPlatform = t.bedTarget;
    return r;
}

std::optional<float> readExtruderPosition(const QString &reply)
{
    const boardprotocol::PositionReply p = boardprotocol::readPosition(reply);
    bool number = false;
    const float a = p.a.toFloat(&number);
    if (!p.valid || !number)
        return std::nullopt;
    return a;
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
