#pragma once
// The pages of other libraries that a remote print closes (filament,
// calibration, information, network and cloud pages), handed to the main
// window's clearAgoState.
void wirePageClosersToMainWindow();
