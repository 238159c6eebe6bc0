#pragma once
// A progress bar with a message; its button only closes it, and the owner
// learns of that from instProgressDialog becoming null.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class ProgressDialog;
}

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgressDialog(QString title, QString text, QWidget *parent = nullptr);
    ~ProgressDialog() override;
    void setMax(int max);
    // Repaints at once, so the bar moves while the owner keeps the GUI thread busy.
    void setValue(int value);
    void setLabelText(QString text);
    void setTitle(QString title);
    void setButtonText(QString text);

    // The open dialog of this class, or null.
    static ProgressDialog *instProgressDialog;

private slots:
    void on_ok_pressed();
private:
    Ui::ProgressDialog *ui;
};
