#pragma once
// The head position of the board's "M114" reply ("ok X:.. Y:.. Z:.. A:.."),
// as the jog and levelling pages show it.
#include <QtCore/QString>

struct BoardPosition {
    bool valid = false;  // false: the reply held no readable X, Y and Z
    double x = 0, y = 0, z = 0;
};

// Splits at spaces and colons (empty pieces dropped) and reads pieces 2, 4
// and 6. A reply that is short or whose pieces are not numbers (a failed
// send returns an error text) is not valid.
BoardPosition readBoardPosition(const QString &reply);

// "X: 12.50", or "X: --" when the position is unknown.
QString positionText(char axis, bool valid, double value);
