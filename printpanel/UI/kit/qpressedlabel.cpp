/*
 * Turns a left-button press into pressed(), sent before QLabel handles the event; other buttons
 * send nothing.
 */
#include "UI/kit/qpressedlabel.h"

#include <QtGui/QMouseEvent>

QPressedLabel::QPressedLabel(QWidget *parent) : QLabel(parent, Qt::WindowFlags()) {}

void QPressedLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}
