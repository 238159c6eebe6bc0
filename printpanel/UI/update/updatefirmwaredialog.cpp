/*
 * Runs the question whether to install a found version as a modal dialog and turns the pressed
 * button into a number. askToInstallUpdate builds the dialog on the heap, fills its box from
 * updateRecords and blocks in exec(). Both button slots first pass acceptGuardedPress, and a press
 * it refuses leaves the dialog open.
 */
#include "UI/update/updatefirmwaredialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QApplication>

#include "Execute/onetimesclicked.h"
#include "UpdateManager/UpdateManager.h"
#include "resources/resources.h"
#include "ui_updatefirmwaredialog.h"

namespace {
constexpr const char *kSource = "UI/update/updatefirmwaredialog";
}

UpdateFirmwareDialog *UpdateFirmwareDialog::instUpdateFirmwareDialog = nullptr;

UpdateFirmwareDialog::UpdateFirmwareDialog(QString title, QString text, QString okText, QString cancelText,
                                           QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateFirmwareDialog), m_title(title), m_text(text), m_okText(okText),
      m_cancelText(cancelText)
{
    qDebug() << kSource << "UpdateFirmwareDialog";
    ui->setupUi(this);
    // exec() puts this deletion off until its loop has ended and then frees the dialog itself, so
    // the caller must neither delete nor use the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    instUpdateFirmwareDialog = this;
    ui->description->setReadOnly(true);
    ui->title->setText(title);
    ui->label->setText(text);
    // An empty text keeps the label from the form.
    if (!okText.isEmpty())
        ui->ok->setText(okText);
    if (!cancelText.isEmpty())
        ui->cancel->setText(cancelText);
    ui->records->setText(tr("Update records:"));
}

UpdateFirmwareDialog::~UpdateFirmwareDialog()
{
    qDebug() << kSource << "~UpdateFirmwareDialog";
    // A dialog opened later may have taken the pointer over, and then it must stay.
    if (instUpdateFirmwareDialog == this)
        instUpdateFirmwareDialog = nullptr;
    delete ui;
}

void UpdateFirmwareDialog::setDescription(QString text)
{
    // setText takes rich text when the text looks like it, plain text otherwise.
    ui->description->setText(text);
}

void UpdateFirmwareDialog::on_ok_clicked()
{
    if (!acceptGuardedPress())
        return;
    // accept() comes first because it stores result 1 and hides the dialog; close() on a still
    // visible dialog would reject it and give 0.
    accept();
    close();
}

void UpdateFirmwareDialog::on_cancel_clicked()
{
    if (!acceptGuardedPress())
        return;
    close();
}

QString updateRecords(UpdateManager *manager)
{
    ztupserver::PackageUpdateInfo info;
    // Without a manager the list stays empty and the text for no records is returned.
    if (manager != nullptr)
        manager->getPackageUpdateInfo(info);
    QString records;
    for (const ztupserver::PackageInfo &p : info.packages)
        records += QString::fromStdString(p.description) + QLatin1Char('\n');
    if (info.packages.empty())
        records = QCoreApplication::translate("UpdateFirmwareDialog", "No update record found!");
    return records;
}

int askToInstallUpdate(UpdateManager *manager)
{
    auto *dialog = new UpdateFirmwareDialog(QCoreApplication::translate("UpdateFirmwareDialog", "Confirm"),
                                            QCoreApplication::translate("UpdateFirmwareDialog",
                                                                        "A new version is found.\n Update firmware?"),
                                            QCoreApplication::translate("UpdateFirmwareDialog", "Yes"),
                                            QCoreApplication::translate("UpdateFirmwareDialog", "No"));
    dialog->setDescription(updateRecords(manager));
    return dialog->exec();
}
