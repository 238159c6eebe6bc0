// Arbitrary "M114" replies through the jog page's position reader.
#include "UI/calibration/positionreply.h"

#include <cmath>
#include <cstdint>

// Feeds each input to readBoardPosition as a reply and traps when a position marked valid holds an
// infinity or NaN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromLocal8Bit(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const BoardPosition p = readBoardPosition(reply);
    if (p.valid && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
        __builtin_trap();
    // Runs for invalid positions too; the text is ignored.
    positionText('X', p.valid, p.x);
    return 0;
}
