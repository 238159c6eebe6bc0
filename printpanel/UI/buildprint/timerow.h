#pragma once
// The hours-and-minutes row of the printing page and the print details: each
// label as wide as its text, one after the other from the first label's place,
// so a long unit ("時間") never runs into the minutes.
#include <QtWidgets/QLabel>
#include <initializer_list>

inline void layOutTimeRow(std::initializer_list<QLabel *> labels)
{
    constexpr int kGap = 2;
    int x = -1;
    for (QLabel *label : labels) {
        label->ensurePolished();  // the style sheet's font decides the width
        const int width = label->fontMetrics().horizontalAdvance(label->text()) + kGap;
        if (x < 0)
            x = label->x();
        label->setGeometry(x, label->y(), width, label->height());
        x += width;
    }
}
