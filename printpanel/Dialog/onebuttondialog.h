#pragma once
// A notice with one button; exec() returns 0 when it is pressed.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class OneButtonDialog;
}

class OneButtonDialog : public QDialog {
    Q_OBJECT
public:
    explicit OneButtonDialog(QString title, QString text, QString buttonText, QWidget *parent = nullptr);
    ~OneButtonDialog() override;
    // Replaces the shown text.
    void setLabelText(QString text);

    // The open dialog of this class, or null.
    static OneButtonDialog *instOneButtonDialog;

private slots:
    void on_ok_pressed();
private:
    Ui::OneButtonDialog *ui;
};
