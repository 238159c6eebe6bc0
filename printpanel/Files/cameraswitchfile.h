#pragma once
// "camera-switch": the camera's use: "AUTO" or "MANUAL", and in manual mode "ON" or "OFF".
#include "Files/settingskeyed.h"
