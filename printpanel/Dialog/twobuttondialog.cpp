/*
 * Asks a question with two buttons and hands the choice back as the dialog result. Both press
 * handlers first pass the shared button guard and then close the dialog, but only the ok handler
 * accepts before that.
 */
#include "Dialog/twobuttondialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "Execute/onetimesclicked.h"
#include "resources/resources.h"
#include "ui_twobuttondialog.h"

TwoButtonDialog *TwoButtonDialog::instTwoButtonDialog = nullptr;

TwoButtonDialog::TwoButtonDialog(QString title, QString text, QString okText, QString cancelText, QWidget *parent)
    : QDialog(parent), ui(new Ui::TwoButtonDialog)
{
    qCritical() << "Dialog/twobuttondialog" << "TwoButtonDialog";
    ui->setupUi(this);
    setupDialogWindow(this, false);
    instTwoButtonDialog = this;
    // The window background of this dialog is the page picture, not only the dimmed backdrop.
    setWindowBackground(this);
    ui->title->setText(title);
    ui->label->setText(text);
    fitLabelText(ui->label);
    // An empty caption keeps the one from the form.
    if (!okText.isEmpty())
        ui->ok->setText(okText);
    if (!cancelText.isEmpty())
        ui->cancel->setText(cancelText);
}

TwoButtonDialog::~TwoButtonDialog()
{
    qCritical() << "Dialog/twobuttondialog" << "~TwoButtonDialog";
    instTwoButtonDialog = nullptr;
    delete ui;
}

// setupUi() connects this slot by name, so the name must match the button's object name, ok.
void TwoButtonDialog::on_ok_pressed()
{
    if (!acceptGuardedPress())
        return;
    accept();
    // accept() has already hidden the dialog with result 1, and closing a hidden dialog does not
    // reject it.
    close();
}

void TwoButtonDialog::on_cancel_pressed()
{
    if (!acceptGuardedPress())
        return;
    // Closing the visible dialog rejects it, so exec() returns 0.
    close();
}
