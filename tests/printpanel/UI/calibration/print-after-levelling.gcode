; A small print over the levelling grid: one travel before the first layer,
; then moves over grid points and between them on the first two layers, and
; layers up to the tenth low Z, after which the moves pass unchanged.
M140 S60
M104 S200
G90
G92 E0
G1 X0 Y0 E0.5 F1200
G1 Z0.3 F600
G1 X-75 Y75 E1 F1200
G1 X75 Y75 E2
G1 X15 Y60 E3
G1 Z0.5
G1 X0 Y-70 E4
G1 X-75 Y0 E5
G1 Z0.7
G1 Z0.9
G1 Z1.1
G1 Z1.3
G1 Z1.5
G1 Z1.7
G1 Z1.9
G1 Z2.1
G1 X10 Y10 E9
M104 S0
M140 S0
