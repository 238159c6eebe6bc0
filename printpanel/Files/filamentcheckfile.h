#pragma once
// "filament-check": "ON" while the filament-runout sensor is watched during a print.
#include "Files/settingsvalues.h"
