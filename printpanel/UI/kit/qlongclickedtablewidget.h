#pragma once
// A table that tells a tap from a long press: the file lists open an entry on a
// tap and switch to multi-select on a press held for 500 ms or more.
#include <QtWidgets/QTableWidget>

class QLongClickedTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;

    explicit QLongClickedTableWidget(QWidget *parent = nullptr);

signals:
    // Declared anew: receivers connected by this signature get one per short press.
    void itemClicked(QTableWidgetItem *item);
    void itemLongClicked(QTableWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void longClickTimeOut();

private:
    bool isPressed = false;
    bool isLongClick = false;
};
