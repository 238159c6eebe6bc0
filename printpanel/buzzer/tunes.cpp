// The eight tunes as (frequency Hz, duration ms) pairs, each ended by (0, 0).
#include "buzzer/buzzerplay.h"

namespace {
// Lasts 1640 ms in all, rests included. Values must stay in pairs, since playTune() steps by two
// until it meets the closing zeros.
const int32_t tuneError[] = {117, 200, 0, 200, 2217, 300, 1109, 240, 0, 200, 2217, 300, 1109, 200, 0, 0};
const int32_t tuneStartup[] = {3520, 288, 0, 188, 4186, 288, 0, 188, 4699, 333, 0, 0};
const int32_t tunePrintDone[] = {880, 200, 0, 188, 1760, 200, 0, 188, 2637, 200, 3520, 200,
                                 0, 188, 2637, 200, 0, 188, 3520, 273, 0, 0};
const int32_t tuneMakerbotTv[] = {3520, 400, 0, 20, 3951, 400, 0, 20, 4186, 400, 0, 20, 3951, 400, 0, 20,
                                  3520, 400, 0, 0};
// The 20 ms rests switch the output off between equal notes, so three 1319 Hz notes are heard
// apart instead of as one long tone.
const int32_t tuneZorvith5th[] = {1319, 300, 0, 20, 1319, 300, 0, 20, 1319, 300, 0, 20, 1175, 1200, 0, 20,
                                  1480, 300, 0, 20, 1480, 300, 0, 20, 1480, 300, 0, 20, 1319, 600, 0, 0};
const int32_t tuneFilamentStart[] = {880, 300, 0, 20, 1047, 300, 0, 20, 1175, 300, 0, 20, 1319, 300, 0, 0};
const int32_t tunePause[] = {4186, 250, 0, 20, 3951, 250, 0, 20, 3729, 250, 0, 20, 3520, 250, 0, 0};
const int32_t tuneSailfishStartup[] = {1047, 300, 0, 120, 1319, 300, 0, 120, 1568, 300, 0, 220, 2093, 300, 1568, 300,
                                       0, 120, 1319, 300, 0, 120, 1047, 300, 0, 220, 1568, 300, 0, 120, 2093, 300,
                                       0, 0};
}  // namespace

// Indexed by TuneId, so the order here must match the enum. The null last entry belongs to
// tune_none, which runPlayer() takes off the queue and skips.
const int32_t *const buzzerPlay::voiceList[buzzerPlay::kVoiceCount] = {
    tuneError, tuneStartup, tunePrintDone, tuneMakerbotTv, tuneZorvith5th,
    tuneFilamentStart, tunePause, tuneSailfishStartup, nullptr};
