#pragma once
// A label that reports a touch on it (the temperature labels of the print details).
#include <QtWidgets/QLabel>

class QPressedLabel : public QLabel {
    Q_OBJECT
public:
    explicit QPressedLabel(QWidget *parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
