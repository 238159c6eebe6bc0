#pragma once
// "wifi-switch": which network is chosen: Wi-Fi station, hotspot, Ethernet ("ON"/"OFF" each).
#include "Files/settingskeyed.h"
