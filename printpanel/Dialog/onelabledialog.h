#pragma once
// A wait message in one label, kept above every other window; its owner closes it.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class OneLableDialog;
}

class OneLableDialog : public QDialog {
    Q_OBJECT
public:
    explicit OneLableDialog(QString text, QWidget *parent = nullptr);
    ~OneLableDialog() override;
    // Replaces the shown text.
    void setLabelText(QString text);

    // The open dialog of this class, or null.
    static OneLableDialog *instOneLableDialog;

private:
    Ui::OneLableDialog *ui;
};
