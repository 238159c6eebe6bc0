#include "Dialog/dynamicwaitingdialog.h"

#include <QtCore/QDebug>
#include <QtGui/QMovie>

#include "Dialog/dialogwindow.h"
#include "ui_dynamicwaitingdialog.h"

DynamicWaitingDialog *DynamicWaitingDialog::instDynamicWaitingDialog = nullptr;

DynamicWaitingDialog::DynamicWaitingDialog(QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::DynamicWaitingDialog)
{
    qCritical() << "Dialog/dynamicwaitingdialog" << "DynamicWaitingDialog";
    ui->setupUi(this);
    setupDialogWindow(this, false);
    instDynamicWaitingDialog = this;
    movie = new QMovie(QStringLiteral(":/Resource/icon/waiting.gif"));
    ui->label->setMovie(movie);
    movie->start();
    ui->showMessage->setText(text);
}

DynamicWaitingDialog::~DynamicWaitingDialog()
{
    instDynamicWaitingDialog = nullptr;
    delete movie;
    delete ui;
}

void DynamicWaitingDialog::setLabelText(QString text)
{
    ui->showMessage->setText(text);
}
