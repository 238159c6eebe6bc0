#pragma once
// "filament-cumulative": whole millimetres of filament fed by finished prints; a decimal total and "\r\n". The setter adds to it.
#include "Files/settingsvalues.h"
