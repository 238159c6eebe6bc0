#pragma once
// The pages of other libraries that a remote print closes (filament,
// calibration, information, network and cloud pages, and the procedures that
// drive the board), handed to the main window's clearAgoState.
void wirePageClosersToMainWindow();
