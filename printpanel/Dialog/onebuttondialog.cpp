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
    m_formBox = ui->widget->geometry();
    m_formLabel = ui->label->geometry();
    m_formButton = ui->ok->geometry();
    instOneButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
    fitText();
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
    fitText();
}

void OneButtonDialog::fitText()
{
    const int kMargin = 10;  // between a grown box and the screen's edges
    ui->widget->setGeometry(m_formBox);
    ui->label->setGeometry(m_formLabel);
    ui->ok->setGeometry(m_formButton);
    if (fitLabelText(ui->label))
        return;
    // A long message (the names of the files a copy could not take): the
    // label takes all the height the screen gives, the text is fitted to it,
    // and the box keeps only what that text needs.
    const int around = m_formBox.height() - m_formLabel.height();
    QRect label = m_formLabel;
    label.setHeight(height() - 2 * kMargin - around);
    ui->label->setGeometry(label);
    if (fitLabelText(ui->label))
        label.setHeight(qBound(m_formLabel.height(), labelTextHeight(ui->label), label.height()));
    ui->label->setGeometry(label);
    QRect box = m_formBox;
    box.setHeight(label.height() + around);
    box.moveTop((height() - box.height()) / 2);
    ui->widget->setGeometry(box);
    ui->ok->move(m_formButton.left(), m_formButton.top() + box.height() - m_formBox.height());
}

void OneButtonDialog::on_ok_pressed()
{
    qCritical() << "Dialog/onebuttondialog" << "on_ok_pressed";
    if (!acceptGuardedPress())
        return;
    close();
}
