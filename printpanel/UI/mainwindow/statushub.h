#pragma once
// The arithmetic of the one-second status tick, apart from the screen: the
// board's replies read into numbers, the preheat picture, and the filament
// accounting of a running print.
#include <QtCore/QString>
#include <optional>

// Temperatures of an "M105" reply ("T:<n> /<t> B:<b> /<t>"), with the nozzle
// offset of the settings applied while the nozzle has a target; nothing for a
// failed or garbled reply (which is no reading of 0 degrees).
struct TemperatureReading {
    int currentNozzle = 0;
    int targetNozzle = 0;
    int currentPlatform = 0;
    int targetPlatform = 0;
};
std::optional<TemperatureReading> readTemperatures(const QString &reply, int nozzleOffset);

// The extruder position of an "M114" reply; nothing unless all four axes are
// there (a failed reply is no extruder at 0).
std::optional<float> readExtruderPosition(const QString &reply);

// "M119": the end-stop text (32 characters from index 3), empty for a short reply.
QString readEndstopText(const QString &reply);

// "M113": true when the second word is "T" (filament present).
bool readFilamentPresent(const QString &reply);

// Nozzle heat thresholds of the status strip and the idle fan.
constexpr int kWarmNozzle = 50;
constexpr int kHotNozzle = 150;
QString preheatIconName(int currentNozzle);

// The filament a print has used, from the extruder positions the board reports.
// The board's position wraps back to near zero after about a metre.
struct FilamentAccount {
    static constexpr float kStepMm = 20.0f;
    static constexpr float kWrapMm = 1000.0f;
    static constexpr float kWrapThresholdMm = 900.0f;

    float usedMm = 0.0f;
    float offsetMm = 0.0f;
    float lastPosition = 0.0f;
    bool idle = true;

    // A tick while printing, with the board's extruder position.
    void printingTick(float position);
    // A tick while idle: returns the millimetres to add to the cumulative
    // counter (once, on the first idle tick after a print), else 0.
    int idleTick();
};
