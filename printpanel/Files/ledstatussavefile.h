#pragma once
// "led-status": "ON" while the chamber light is on.
#include "Files/settingsvalues.h"
