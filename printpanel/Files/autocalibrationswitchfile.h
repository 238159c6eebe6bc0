#pragma once
// "autoCalibration-switch": "ON" while the G1 moves of a print are corrected with the levelling mesh.
#include "Files/settingsvalues.h"
