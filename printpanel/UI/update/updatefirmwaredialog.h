#pragma once
// Asks whether to install a found version and shows the offered packages'
// update notes in a scrolling box; exec() returns 1 for OK and 0 for Cancel.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class UpdateFirmwareDialog;
}

class UpdateFirmwareDialog : public QDialog {
    Q_OBJECT
public:
    UpdateFirmwareDialog(QString title, QString text, QString okText, QString cancelText, QWidget *parent = nullptr);
    ~UpdateFirmwareDialog() override;

    void setDescription(QString text);

    // The open dialog, or null.
    static UpdateFirmwareDialog *instUpdateFirmwareDialog;

private slots:
    void on_ok_clicked();
    void on_cancel_clicked();

private:
    Ui::UpdateFirmwareDialog *ui;
    QString m_title, m_text, m_okText, m_cancelText;
};

// The texts both openers use, translated.
QString updateDialogTitle();
QString updateDialogText();
// The update records of the last check: each offered package's notes followed
// by a line break, or "No update record found!" when nothing is offered.
class UpdateManager;
QString updateRecords(UpdateManager *manager);
// Opens the confirmation with the standard texts and the records and runs it
// modally: 1 when the user accepted.
int askToInstallUpdate(UpdateManager *manager);
