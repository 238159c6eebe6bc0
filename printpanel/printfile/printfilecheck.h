#pragma once
// The check a print file passes before a job sends anything to the board:
// gx header, completeness of the maker's slicer output, nozzle and bed targets,
// model extents against the build volume, and the second-extruder mark.
#include <QtCore/QString>

struct PrintFileLimits {
    // Half the build volume in X and Y, the full height in Z ("150 X 150 X 150").
    float limitX = 75.0f;
    float limitY = 75.0f;
    float limitZ = 150.0f;
};

struct PrintFileCheck {
    enum Outcome {
        Accepted,
        Incomplete,     // the maker's slicer wrote no end marker
        TooLarge,       // the model exceeds the build volume
        NoLines,        // empty or unreadable
        NoNozzleTarget  // 501 lines without a nozzle target
    };

    Outcome outcome = NoLines;
    bool isGxFile = false;
    int printTime = 0;       // seconds, from the gx header
    int filamentLength = 0;  // millimetres, from the gx header
    int nozzleTemp = 0;      // first "M104" without "T1"
    int platformTemp = 0;    // first "M140", limited to 0..100
    bool singleExtruderFile = true;
    int linesRead = 0;

    bool accepted() const { return outcome == Accepted; }
};

// Scans the first lines of the file; never sends or shows anything.
PrintFileCheck checkPrintFile(const QString &path, const PrintFileLimits &limits = PrintFileLimits());

// The numeric word of an "M104"/"M140" line: the second word when the code
// starts at the line's first or second character, else the third; its first
// character (the "S") dropped; 0 when it is no number or negative.
int temperatureWord(const QString &line, const QString &code);
