#pragma once
// The settings menu's entries for the nozzle set-up, the jog page and the
// levelling.
void wireCalibrationPages();
