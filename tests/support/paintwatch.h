#pragma once
// Notes that a widget has painted: install it as the widget's event filter and
// clear `painted` to wait for the next paint.
#include <QtCore/QEvent>
#include <QtCore/QObject>

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
