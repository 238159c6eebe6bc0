#pragma once
// The message shown while a file arrives from the slicer, kept above every other
// window. Its one owner holds the pointer, so the class keeps none.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class SendFileDialog;
}

class SendFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit SendFileDialog(QString text, QWidget *parent = nullptr);
    ~SendFileDialog() override;
    // Replaces the shown text.
    void setLabelText(QString text);

private:
    Ui::SendFileDialog *ui;
};
