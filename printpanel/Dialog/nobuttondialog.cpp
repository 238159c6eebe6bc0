/*
 * Builds a frameless notice from a title and a text, and registers it in a static pointer that the
 * destructor resets.
 */
#include "Dialog/nobuttondialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "ui_nobuttondialog.h"

NoButtonDialog *NoButtonDialog::instNoButtonDialog = nullptr;

NoButtonDialog::NoButtonDialog(QString title, QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::NoButtonDialog)
{
    qCritical() << "Dialog/nobuttondialog" << "NoButtonDialog";
    ui->setupUi(this);
    // Needs the labels from setupUi, which it switches to plain text.
    setupDialogWindow(this, false);
    instNoButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
}

NoButtonDialog::~NoButtonDialog()
{
    qCritical() << "Dialog/nobuttondialog" << "~NoButtonDialog";
    instNoButtonDialog = nullptr;
    delete ui;
}
