/*
 * Shows a frameless, full-screen wait window with an animation and a replaceable message, and adds
 * a cancel button only on request. The newest instance registers itself in a static pointer. Its
 * destructor or a cancel press clears that pointer.
 */
#include "Dialog/dynamicwaitingdialog.h"

#include <QtCore/QDebug>
#include <QtGui/QMovie>
#include <QtWidgets/QToolButton>

#include "Dialog/dialogwindow.h"
#include "ui_dynamicwaitingdialog.h"

DynamicWaitingDialog *DynamicWaitingDialog::instDynamicWaitingDialog = nullptr;

DynamicWaitingDialog::DynamicWaitingDialog(QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::DynamicWaitingDialog)
{
    qCritical() << "Dialog/dynamicwaitingdialog" << "DynamicWaitingDialog";
    ui->setupUi(this);
    // Comes after setupUi because it searches for the labels created there to make them plain
    // text.
    setupDialogWindow(this, false);
    instDynamicWaitingDialog = this;
    movie = new QMovie(QStringLiteral(":/Resource/icon/waiting.gif"));
    ui->label->setMovie(movie);
    movie->start();
    ui->showMessage->setText(text);
}

DynamicWaitingDialog::~DynamicWaitingDialog()
{
    // A newer dialog may have taken the pointer over; it must then stay set.
    if (instDynamicWaitingDialog == this)
        instDynamicWaitingDialog = nullptr;
    delete movie;
    delete ui;
}

void DynamicWaitingDialog::setLabelText(QString text)
{
    ui->showMessage->setText(text);
}

void DynamicWaitingDialog::offerCancel(const QString &label, std::function<void()> onCancel)
{
    auto *button = findChild<QToolButton *>(QStringLiteral("cancel"));
    if (button == nullptr) {
        button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cancel"));
        button->setGeometry(60, 196, 120, 30);
        button->setStyleSheet(QStringLiteral("font:14px; color:#3993fa; background-color: rgb(255, 255, 255); "
                                             "border:1px solid #3993fa; border-radius:15px;"));
    }
    button->setText(label);
    // Drops the handler of an earlier call, so a press runs only the latest onCancel.
    button->disconnect();
    connect(button, &QToolButton::pressed, this, [this, onCancel] {
        qCritical() << "Dialog/dynamicwaitingdialog" << "cancel pressed";
        // Cleared before onCancel runs: close() only schedules the deletion, so the pointer would
        // still name this closed dialog.
        if (instDynamicWaitingDialog == this)
            instDynamicWaitingDialog = nullptr;
        close();
        if (onCancel)
            onCancel();
    });
    button->show();
}
