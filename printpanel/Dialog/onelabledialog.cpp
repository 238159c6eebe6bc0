/*
 * Shows one message in a full-screen window that stays on top, fitting the font to the label
 * whenever the text changes.
 */
#include "Dialog/onelabledialog.h"

#include <QtCore/QDebug>

#include "Dialog/dialogwindow.h"
#include "ui_onelabledialog.h"

OneLableDialog *OneLableDialog::instOneLableDialog = nullptr;

OneLableDialog::OneLableDialog(QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::OneLableDialog)
{
    qCritical() << "Dialog/onelabledialog" << "OneLableDialog";
    ui->setupUi(this);
    setupDialogWindow(this, true);
    instOneLableDialog = this;
    ui->label->setText(text);
    fitLabelText(ui->label);
}

OneLableDialog::~OneLableDialog()
{
    qCritical() << "Dialog/onelabledialog" << "~OneLableDialog";
    instOneLableDialog = nullptr;
    delete ui;
}

void OneLableDialog::setLabelText(QString text)
{
    ui->label->setText(text);
    // Fitting restarts from the form's own style, so a short text after a long one regains its
    // size.
    fitLabelText(ui->label);
}
