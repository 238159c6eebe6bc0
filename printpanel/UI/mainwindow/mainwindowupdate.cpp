// The main window's share of the software update: the one update manager, the
// first check once the internet is reached, and the question when a new
// version has been downloaded and verified.
#include "UI/mainwindow/mainwindow.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QTimer>

#include "Dialog/onebuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/main/startup.h"
#include "UI/update/update.h"
#include "UI/update/updatefirmwaredialog.h"
#include "UI/update/updatehost.h"
#include "UpdateManager/UpdateManager.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "platform/version.h"

namespace {

constexpr const char *kSource = "UI/mainwindow/update";

}  // namespace

void MainWindow::initUpdateManager()
{
    updateManager = new UpdateManager();
    connect(updateManager, &UpdateManager::sig_findNewVersion, this, &MainWindow::findTheLatestFirmware);
    // The manager lives as long as the window, which lives as long as the process;
    // when a window does go (tests), its threads are stopped with it.
    connect(this, &QObject::destroyed, [manager = updateManager] {
        UpdateHost::instance() = UpdateHost();
        delete manager;
    });
    // The first-online thread runs the check (after the camera, before the clouds).
    firmwareCheck = [this] { checkFirmwareVersion(); };
    UpdateHost &host = UpdateHost::instance();
    host.manager = [] { return instMainWindow != nullptr ? instMainWindow->updateManager : nullptr; };
    host.networkConnected = [] { return instMainWindow != nullptr && instMainWindow->getNetworkConnectedStatus(); };
    host.stopStatusPoll = [] {
        if (instMainWindow != nullptr)
            instMainWindow->cancelUpdateStatus();
    };
    host.resumeStatusPoll = [] {
        if (instMainWindow != nullptr)
            instMainWindow->resumeUpdateStatus();
    };
}

void MainWindow::resumeUpdateStatus()
{
    qDebug() << kSource << "resumeUpdateStatus";
    disconnect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
    connect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
    statusTimer->start(kStatusTickMs);
}

QString MainWindow::getLatestVersionNumber(QString &folder)
{
    // Compared number by number, as the launcher does, so that 1.10.0 is newer than 1.9.9.
    std::string best = "1.0.0";
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.count(QLatin1Char('.')) != 2)
            continue;
        const std::string text = name.toStdString();
        if (tessaro::parseVersion(text) && tessaro::compareVersions(text, best) > 0)
            best = text;
    }
    return QString::fromStdString(best);
}

void MainWindow::checkFirmwareVersion()
{
    if (updateManager == nullptr)
        return;
    current_version version;
    version.sn = FILESNAMESPACE::SerialNoFile()->getSerialNo().trimmed().toStdString();
    const QString root = QString::fromStdString(tessaro::rootPath(UpdateManager::kProgramRoot));
    QString kernel = root + QStringLiteral("kernel/");
    QString control = root + QStringLiteral("control/");
    QString library = root + QStringLiteral("library/");
    version.kernelVersion = getLatestVersionNumber(kernel).toStdString();
    version.controlVersion = getLatestVersionNumber(control).toStdString();
    version.libraryVersion = getLatestVersionNumber(library).toStdString();
    version.softwareVersion = QString::fromLatin1(kFirmwareVersionText).section(QLatin1Char(' '), 0, 0).toStdString();
    updateManager->checkUpdate(version);
    updateManager->startCheckUpdatePthread();
}

void MainWindow::findTheLatestFirmware()
{
    qDebug() << kSource << "findTheLatestFirmware";
    if (printPageOpen()) {
        if (OneButtonDialog::instOneButtonDialog != nullptr)
            OneButtonDialog::instOneButtonDialog->setLabelText(Update::tr("A new version is found."));
        else
            (new OneButtonDialog(QString(), Update::tr("A new version is found."), QString()))->show();
        return;
    }
    if (Update::instUpdate != nullptr || UpdateFirmwareDialog::instUpdateFirmwareDialog != nullptr)
        return;
    if (askToInstallUpdate(updateManager) == 1 && Update::instUpdate == nullptr) {
        Update::instUpdate = new Update(true, nullptr);
        Update::instUpdate->show();
    }
}
