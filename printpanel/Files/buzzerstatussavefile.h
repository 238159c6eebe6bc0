#pragma once
// "buzzer-status": "ON" while the buzzer's tunes are played.
#include "Files/settingsvalues.h"
