/*
 * Shows a progress bar with a title, a message and a button, which the owner updates through the
 * setters. The constructor registers the dialog in a static pointer and the destructor resets it.
 * A button press that passes the guard closes the window.
 */
#include "Dialog/progressdialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "Execute/onetimesclicked.h"
#include "ui_progressdialog.h"

ProgressDialog *ProgressDialog::instProgressDialog = nullptr;

ProgressDialog::ProgressDialog(QString title, QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::ProgressDialog)
{
    qCritical() << "Dialog/progressdialog" << "ProgressDialog";
    ui->setupUi(this);
    setupDialogWindow(this, false);
    instProgressDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
}

ProgressDialog::~ProgressDialog()
{
    qCritical() << "Dialog/progressdialog" << "~ProgressDialog";
    instProgressDialog = nullptr;
    delete ui;
}

void ProgressDialog::setMax(int max)
{
    ui->progressBar->setMaximum(max);
}

void ProgressDialog::setValue(int value)
{
    ui->progressBar->setValue(value);
    ui->progressBar->repaint();
}

void ProgressDialog::setLabelText(QString text)
{
    ui->label->setText(text);
}

void ProgressDialog::setTitle(QString title)
{
    ui->title->setText(title);
}

void ProgressDialog::setButtonText(QString text)
{
    ui->ok->setText(text);
}

void ProgressDialog::on_ok_pressed()
{
    if (!acceptGuardedPress())
        return;
    // Closing only schedules the deletion, so instProgressDialog becomes null later, when the
    // event loop runs the destructor, and not on return from here.
    close();
}
