#include "UI/kit/qlongclickedtablewidget.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>

QLongClickedTableWidget::QLongClickedTableWidget(QWidget *parent) : QTableWidget(parent) {}

void QLongClickedTableWidget::mousePressEvent(QMouseEvent *event)
{
    isPressed = true;
    isLongClick = false;
    // The timer of a press is never stopped; the next press clears the mark again.
    QTimer::singleShot(kLongPressMs, this, &QLongClickedTableWidget::longClickTimeOut);
    QTableWidget::mousePressEvent(event);
    // A press beside the rows must not report the row that merely had the focus.
    if (!itemAt(event->pos()))
        setCurrentItem(nullptr);
}

void QLongClickedTableWidget::longClickTimeOut()
{
    isLongClick = true;
}

void QLongClickedTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (isPressed) {
        if (QTableWidgetItem *item = currentItem()) {
            if (isLongClick)
                emit itemLongClicked(item);
            else
                emit itemClicked(item);
        }
    }
    isPressed = false;
    isLongClick = false;
    setCurrentItem(nullptr);
    QTableWidget::mouseReleaseEvent(event);
}
