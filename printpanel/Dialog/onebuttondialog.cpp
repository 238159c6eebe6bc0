#include "Dialog/onebuttondialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "Execute/onetimesclicked.h"
#include "ui_onebuttondialog.h"

OneButtonDialog *OneButtonDialog::instOneButtonDialog = nullptr;

OneButtonDialog::OneButtonDialog(QString title, QString text, QString buttonText, QWidget *parent)
    : QDialog(parent), ui(new Ui::OneButtonDialog)
{
    qCritical() << "Dialog/onebuttondialog" << "OneButtonDialog";
    ui->setupUi(this);
    setupDialogWindow(this, false);
    instOneButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
    fitLabelText(ui->label);
    if (!buttonText.isEmpty())
        ui->ok->setText(buttonText);
}

OneButtonDialog::~OneButtonDialog()
{
    qCritical() << "Dialog/onebuttondialog" << "~OneButtonDialog";
    instOneButtonDialog = nullptr;
    delete ui;
}

void OneButtonDialog::setLabelText(QString text)
{
    ui->label->setText(text);
    fitLabelText(ui->label);
}

void OneButtonDialog::on_ok_pressed()
{
    qCritical() << "Dialog/onebuttondialog" << "on_ok_pressed";
    if (!acceptGuardedPress())
        return;
    close();
}
