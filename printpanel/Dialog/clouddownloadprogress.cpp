/*
 * Fills a generated form with a title, a text and a bar, and publishes the latest dialog through a
 * static pointer. The constructor goes through the same setters that callers use later. Progress
 * then needs the range from setMax before the values from setValue.
 */
#include "Dialog/clouddownloadprogress.h"

#include <QtCore/QDebug>
#include <QtGui/QFontMetrics>

#include "Dialog/dialogwindow.h"
#include "ui_clouddownloadprogress.h"

CloudDownLoadProgress *CloudDownLoadProgress::instCloudDownLoadProgress = nullptr;

namespace {
constexpr const char *kSource = "Dialog/clouddownloadProgress";
}

CloudDownLoadProgress::CloudDownLoadProgress(QString title, QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::CloudDownLoadProgress)
{
    qCritical() << kSource << "CloudDownLoadProgress";
    ui->setupUi(this);
    setupDialogWindow(this, false);
    instCloudDownLoadProgress = this;
    setTitle(title);
    setLabelText(text);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
}

CloudDownLoadProgress::~CloudDownLoadProgress()
{
    qCritical() << kSource << "~CloudDownLoadProgress";
    // A newer dialog may have taken the pointer over; destroying the older one must not clear it.
    if (instCloudDownLoadProgress == this)
        instCloudDownLoadProgress = nullptr;
    delete ui;
}

void CloudDownLoadProgress::setTitle(QString title)
{
    // Elided to the label's own width in its own font: a long file name ends
    // in an ellipsis instead of being cut at both sides of the centred text.
    ui->title->ensurePolished();
    const QFontMetrics metrics(ui->title->font());
    // The 4 pixels are kept free: a label 300 wide gets at most 296 of text.
    ui->title->setText(metrics.elidedText(title, Qt::ElideRight, ui->title->width() - 4));
}

void CloudDownLoadProgress::setLabelText(QString text)
{
    ui->label->setText(text);
    fitLabelText(ui->label);
}

void CloudDownLoadProgress::setMax(int max)
{
    qCritical() << kSource << "setMax";
    ui->progressBar->setMaximum(max);
}

void CloudDownLoadProgress::setValue(int value)
{
    // QProgressBar ignores a value outside its range, so one above the current maximum leaves the
    // bar where it was.
    ui->progressBar->setValue(value);
    ui->progressBar->repaint();
}

int CloudDownLoadProgress::value() const
{
    return ui->progressBar->value();
}

QString CloudDownLoadProgress::shownTitle() const
{
    return ui->title->text();
}
