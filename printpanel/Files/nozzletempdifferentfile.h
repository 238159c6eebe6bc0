#pragma once
// "nozzle-tempdifferent": degrees taken off every nozzle target sent to the board.
#include "Files/settingsvalues.h"
