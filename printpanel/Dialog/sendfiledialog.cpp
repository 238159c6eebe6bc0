/*
 * Shows a text that the caller can replace later; the Ui object is made in the constructor and
 * freed in the destructor.
 */
#include "Dialog/sendfiledialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "ui_sendfiledialog.h"

SendFileDialog::SendFileDialog(QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::SendFileDialog)
{
    qCritical() << "Dialog/sendfiledialog" << "SendFileDialog";
    ui->setupUi(this);
    setupDialogWindow(this, true);
    // The label exists only after setupUi() has run.
    ui->label->setText(text);
}

SendFileDialog::~SendFileDialog()
{
    delete ui;
}

void SendFileDialog::setLabelText(QString text)
{
    ui->label->setText(text);
}
