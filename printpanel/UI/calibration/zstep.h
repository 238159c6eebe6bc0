#pragma once
// The Z adjustment of the levelling and Z offset pages: 0.1 mm per press, a
// position within a hair of zero sent as exactly 0 (never "-0.00"), and a
// reach around the reference height that a held finger cannot pass, so the
// nozzle is never driven into the platform or far above it.
#include <QtCore/QString>

namespace zstep {

constexpr double kStep = 0.1;
constexpr float kReachMm = 5.0f;

// One press up (+1) or down (-1): moves zPosition and shownOffset by 0.1 and
// snaps zPosition to 0 near zero. Returns false, changing nothing, when the
// step would leave [-reach, reach].
bool step(float &zPosition, float &shownOffset, int direction, float reach = kReachMm);

// Whether a press in that direction would be taken.
bool canStep(float zPosition, int direction, float reach = kReachMm);

// A number with the given decimals in fixed notation (-0.1 as "-0.10").
inline QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace zstep
