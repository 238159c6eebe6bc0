/*
 * Each step is worked out in double and stored back as float, and step() asks canStep() first, so
 * both judge a press by the same limit.
 */
#include "UI/calibration/zstep.h"

namespace zstep {

namespace {
constexpr double kSnap = 0.000001;
// Sums of 0.1 in float drift by far less than this.
constexpr double kSlack = 0.0001;

float next(float zPosition, int direction) { return static_cast<float>(double(zPosition) + direction * kStep); }
}  // namespace

bool canStep(float zPosition, int direction, float reach)
{
    const double z = next(zPosition, direction);
    return direction > 0 ? z <= reach + kSlack : z >= -reach - kSlack;
}

bool step(float &zPosition, float &shownOffset, int direction, float reach)
{
    if (!canStep(zPosition, direction, reach))
        return false;
    zPosition = next(zPosition, direction);
    shownOffset = static_cast<float>(double(shownOffset) + direction * kStep);
    // From -0.1 a press up leaves about -1.5e-9, which would print as "-0.00"; shownOffset gets no
    // such snap.
    if (zPosition >= -kSnap && zPosition <= kSnap)
        zPosition = 0.0f;
    return true;
}

}  // namespace zstep
