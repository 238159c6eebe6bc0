// The main window's cloud download progress dialog: a client's start opens
// it, a one-second poll moves its bar from the active client's percent, and
// the client's end closes it.
#include "UI/mainwindow/mainwindow.h"

#include "Dialog/clouddownloadprogress.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

namespace {
constexpr const char *kSource = "UI/mainwindow";
}

void MainWindow::cloudProgressShow(QString title, QString text)
{
    qCritical() << kSource << "cloudProgressShow";
    if (CloudDownLoadProgress::instCloudDownLoadProgress != nullptr)
        return;  // one download shown at a time; its title and highest percent stay
    auto *dialog = new CloudDownLoadProgress(title, text, nullptr);
    dialog->show();
    downloadShownMax = 0;
    repaint();
    QCoreApplication::processEvents();
    // Pending events may have closed it meanwhile.
    if (CloudDownLoadProgress::instCloudDownLoadProgress == nullptr)
        return;
    CloudDownLoadProgress::instCloudDownLoadProgress->setMax(100);
    if (downloadPollTimer == nullptr) {
        downloadPollTimer = new QTimer(this);
        connect(downloadPollTimer, &QTimer::timeout, this, &MainWindow::showCloudDownloadProgress);
    }
    downloadPollTimer->start(kDownloadPollMs);
}

void MainWindow::cloudProgressClose()
{
    qCritical() << kSource << "cloudProgressClose";
    if (CloudDownLoadProgress::instCloudDownLoadProgress == nullptr)
        return;
    if (downloadPollTimer != nullptr)
        downloadPollTimer->stop();
    CloudDownLoadProgress::instCloudDownLoadProgress->close();
    CloudDownLoadProgress::instCloudDownLoadProgress = nullptr;
}

void MainWindow::showCloudDownloadProgress()
{
    const std::function<int()> *percentOf = nullptr;
    switch (getCloudConnectState()) {
    case CLOUD_PLIMM:
        percentOf = &plimmDownloadProgress;
        break;
    case CLOUD_POLAR:
        percentOf = &polarDownloadProgress;
        break;
    case CLOUD_MYMINIFACTORY:
        percentOf = &myminifactoryDownloadProgress;
        break;
    default:
        break;
    }
    if (percentOf != nullptr && *percentOf) {
        const int percent = (*percentOf)();
        if (percent < downloadShownMax)
            return;  // the bar never goes back
        downloadShownMax = percent;
    }
    qDebug() << kSource << "showCloudDownloadProgress" << downloadShownMax;
    repaint();
    QCoreApplication::processEvents();
    if (CloudDownLoadProgress::instCloudDownLoadProgress != nullptr)
        CloudDownLoadProgress::instCloudDownLoadProgress->setValue(downloadShownMax);
}
