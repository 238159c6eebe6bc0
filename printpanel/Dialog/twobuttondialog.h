#pragma once
// A confirmation with two buttons, run modally: exec() returns 1 for the first.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class TwoButtonDialog;
}

class TwoButtonDialog : public QDialog {
    Q_OBJECT
public:
    explicit TwoButtonDialog(QString title, QString text, QString okText, QString cancelText, QWidget *parent = nullptr);
    ~TwoButtonDialog() override;

    // The open dialog of this class, or null.
    static TwoButtonDialog *instTwoButtonDialog;

private slots:
    void on_ok_pressed();
    void on_cancel_pressed();
private:
    Ui::TwoButtonDialog *ui;
};
