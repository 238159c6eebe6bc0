#pragma once
// A wait message beside the animated waiting icon; its owner closes it.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <functional>

class QMovie;
namespace Ui {
class DynamicWaitingDialog;
}

class DynamicWaitingDialog : public QDialog {
    Q_OBJECT
public:
    explicit DynamicWaitingDialog(QString text, QWidget *parent = nullptr);
    ~DynamicWaitingDialog() override;
    // Replaces the shown text.
    void setLabelText(QString text);
    // A button under the message: a touch closes the dialog, then runs onCancel.
    void offerCancel(const QString &label, std::function<void()> onCancel);

    // The open dialog of this class, or null.
    static DynamicWaitingDialog *instDynamicWaitingDialog;

private:
    Ui::DynamicWaitingDialog *ui;
    QMovie *movie;
};
