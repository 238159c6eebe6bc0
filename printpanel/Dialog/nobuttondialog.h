#pragma once
// A title and a message without buttons; its owner closes it.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class NoButtonDialog;
}

class NoButtonDialog : public QDialog {
    Q_OBJECT
public:
    explicit NoButtonDialog(QString title, QString text, QWidget *parent = nullptr);
    ~NoButtonDialog() override;

    // The open dialog of this class, or null.
    static NoButtonDialog *instNoButtonDialog;

private:
    Ui::NoButtonDialog *ui;
};
