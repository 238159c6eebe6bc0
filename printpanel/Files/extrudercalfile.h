#pragma once
// "extruder-calibration": the single-point Z offset in millimetres.
#include "Files/settingsvalues.h"
