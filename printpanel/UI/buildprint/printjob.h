#pragma once
// The arithmetic and the checks of a print job, without a screen: the build
// volume and the coordinates derived from it, the "moves done" reply, the time
// and progress shown, and the remote start path.
#include <QtCore/QString>

namespace printjob {

// The printer's build volume as the About page shows it.
constexpr const char *kBuildVolume = "150 X 150 X 150";
// The nozzle temperature at which a job is stopped.
constexpr int kOverTemperature = 291;
// Temperatures within this of their targets count as reached.
constexpr int kHeatedMargin = 2;

struct BuildVolume {
    int x = 150;
    int y = 150;
    int z = 150;
    int limitX() const { return x / 2; }
    int limitY() const { return y / 2; }
    int limitZ() const { return z; }
    int homeX() const { return x / 2 + 5; }   // the X the homing corner is declared as
    int half() const { return x / 2; }
    int parkXY() const { return x / 2 - 5; }  // 70: start and park corners
};

// Splits the text at "X" and reads each part; a part that is no number keeps its default.
BuildVolume parseBuildVolume(const QString &text = QString::fromLatin1(kBuildVolume));

// True when the second word of the reply (split at single spaces), trimmed, is "F".
bool movesDone(const QString &reply);

// A number in fixed notation with two decimals (149.65).
QString fixed2(double value);

// Seconds to show: for a container what remains of its estimate, else the time printed.
int shownSeconds(bool isGxFile, int printTime, float progress, int buildTime);

// The progress value kept and the bar's per cent for a reported fraction.
struct Progress {
    float value;
    int percent;
};
Progress clampProgress(float reported);

// A path handed over from the LAN or a cloud: the canonical path when it names a
// regular file inside the internal storage (/data under the root), else empty.
QString acceptedRemotePrintPath(const QString &path);

}  // namespace printjob
