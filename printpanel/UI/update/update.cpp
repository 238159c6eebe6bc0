/*
 * Shows the state of a firmware update and starts the installation. A pthread polls the update
 * manager and turns each state into label texts and signals, which are queued so that this thread
 * touches no widget itself. A new version leads once to findNewFirmware, which installs straight
 * away or asks first. The installation then runs in the GUI thread with the status poll stopped
 * and the serial port closed. The destructor has to end and join the poll thread before the page's
 * members go away.
 */
#include "UI/update/update.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPointer>

#include "Dialog/dialogwindow.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "UI/update/updatefirmwaredialog.h"
#include "UI/update/updatehost.h"
#include "UpdateManager/UpdateManager.h"
#include "buzzer/buzzerplay.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/serialobject.h"
#include "ui_update.h"

namespace {
constexpr const char *kSource = "UI/update/update";
}

Update *Update::instUpdate = nullptr;

UpdateHost &UpdateHost::instance()
{
    static UpdateHost host;
    return host;
}

Update::Update(bool now, QWidget *parent) : QDialog(parent), ui(new Ui::Update), installNow(now)
{
    qDebug() << kSource << "Update";
    ui->setupUi(this);
    // Closing the page deletes it, so it must be created with new, and no member may be used after
    // a close that went through.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    ui->progressBar->hide();
    ui->progress->hide();
    showMessage(tr("Checking version \n information..."));
    serialObject = ExecuteGetSerialObject()->serial();
    connect(this, &Update::sig_updateProgress, this, &Update::updateProgress, Qt::QueuedConnection);
    connect(this, &Update::sig_showProgressBar, this, &Update::showProgressBar, Qt::QueuedConnection);
    connect(this, &Update::sig_hideProgressBar, this, &Update::hideProgressBar, Qt::QueuedConnection);
    connect(this, &Update::sig_findNewFirmware, this, &Update::findNewFirmware, Qt::QueuedConnection);
    // Comes last because the thread uses the page at once: the widgets and the connections must
    // already exist. pollStarted records whether there is a thread to join.
    if (pthread_create(&pollThread, nullptr, &updateProcessPthread, this) != 0)
        qDebug() << kSource << "create pthread error";
    else
        pollStarted = true;
}

Update::~Update()
{
    qDebug() << kSource << "~Update";
    if (TwoButtonDialog::instTwoButtonDialog != nullptr) {
        TwoButtonDialog::instTwoButtonDialog->close();
        TwoButtonDialog::instTwoButtonDialog = nullptr;
    }
    if (pollStarted) {
        {
            // Set under the mutex, so pause cannot test the flag, miss the change and then sleep
            // through the notification.
            std::lock_guard<std::mutex> l(stopMutex);
            stopping = true;
        }
        stopCond.notify_all();
        // Waits without holding the mutex, which the thread needs in order to see the flag. After
        // this nothing else runs on the page's members, so ui can be deleted.
        pthread_join(pollThread, nullptr);
    }
    if (instUpdate == this)
        instUpdate = nullptr;
    delete ui;
}

QString Update::message() const { return ui->labelMessage->text(); }

void Update::setMessage(const QString &text)
{
    // Callable from the poll thread: the text is captured by value and shown later in the GUI
    // thread. With the page as context, a call still waiting is dropped when the page is
    // destroyed.
    QMetaObject::invokeMethod(this, [this, text] { showMessage(text); }, Qt::QueuedConnection);
}

void Update::showMessage(const QString &text)
{
    ui->labelMessage->setText(text);
    fitLabelText(ui->labelMessage);
}

bool Update::pause(int ms)
{
    std::unique_lock<std::mutex> l(stopMutex);
    // Sleeps for the scaled time but wakes early when the page is being destroyed; the predicate
    // makes it ignore spurious wake-ups. Before scaling, 20 ms becomes 20000 microseconds, and the
    // LL keeps the product from overflowing an int. The result is false once the thread should
    // end.
    stopCond.wait_for(l, std::chrono::microseconds(tessaro::scaledUs(ms * 1000LL)), [this] { return stopping; });
    return !stopping;
}

void *updateProcessPthread(void *arg)
{
    static_cast<Update *>(arg)->pollLoop();
    return nullptr;
}

void Update::pollLoop()
{
    UpdateHost &host = UpdateHost::instance();
    UpdateManager *manager = host.updateManager();
    if (manager != nullptr && host.isNetworkConnected()) {
        update_firmware_process p;
        manager->getCurrentFirmwareUpdateProcess(p);
        // A new check starts only from these two resting states. A page opened during a download
        // or an installation just follows what is already going on.
        if (p == process_latest || p == process_error) {
            // The state first: a check quick enough to end before it was set
            // would otherwise be shown as still running.
            manager->setCurrentFirmwareUpdateProcess(process_checking);
            manager->setCheckUpdateStatus(true);
        }
    }
    for (;;) {
        {
            std::lock_guard<std::mutex> l(stopMutex);
            if (stopping)
                return;
        }
        // A negative result is final and ends the thread, though the page stays open; zero means
        // poll again.
        if (updateProcess() < 0)
            return;
        if (!pause(kPollMs))
            return;
    }
}

int Update::updateProcess()
{
    UpdateHost &host = UpdateHost::instance();
    UpdateManager *manager = host.updateManager();
    if (!host.isNetworkConnected() || manager == nullptr) {
        setMessage(tr("Poor network, please check\nthe network and try again !"));
        // Polling goes on, so the page recovers by itself when the network returns.
        return 0;
    }
    update_firmware_process p;
    manager->getCurrentFirmwareUpdateProcess(p);
    qDebug() << kSource << "updateProcess" << static_cast<int>(p);
    switch (p) {
    case process_checking:
        setMessage(tr("Checking version \n information..."));
        return 0;
    case process_download_start:
        setMessage(tr("Downloading..."));
        if (!progressShown) {
            progressShown = true;
            emit sig_showProgressBar();
        }
        return 0;
    case process_downloading:
        // Repeated here because the start state can pass between two polls; the flag keeps the bar
        // from being shown again on each round.
        if (!progressShown) {
            progressShown = true;
            emit sig_showProgressBar();
        }
        emit sig_updateProgress();
        return 0;
    case process_new_version:
        if (progressShown) {
            progressShown = false;
            emit sig_hideProgressBar();
        }
        // This state can last for many polls, so the flag keeps the question or the installation
        // from being started again each time.
        if (!newVersionHandled) {
            newVersionHandled = true;
            emit sig_findNewFirmware();
        }
        return 0;
    case process_error:
        if (progressShown) {
            progressShown = false;
            emit sig_hideProgressBar();
        }
        // The text is chosen when it is shown: a failed installation publishes the
        // error before it has set installFailed, and its own message must stay.
        QMetaObject::invokeMethod(this, [this] {
            UpdateManager *m = UpdateHost::instance().updateManager();
            showMessage(installFailed && m != nullptr ? installFailureText(m) : tr("Update Error"));
        }, Qt::QueuedConnection);
        // Ends the polling, so no later round overwrites the error text.
        return -1;
    case process_decompressing:
    case process_installing:
        setMessage(tr("Installing..."));
        return 0;
    case process_completed: {
        setMessage(tr("update completed"));
        buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
        buzzer->start();
        // Plays the tune three times with two gaps: the first at once, the second and third after
        // a pause. This runs in the poll thread, so the screen stays usable, and destroying the
        // page cuts a gap short and skips the rest.
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !pause(kTuneGapMs))
                break;
            buzzer->play(buzzerPlay::tune_print_done);
        }
        return -1;
    }
    case process_latest:
        setMessage(tr("It's the latest version."));
        return 0;
    }
    return 0;
}

void Update::updateProgress()
{
    UpdateManager *manager = UpdateHost::instance().updateManager();
    if (manager == nullptr)
        return;
    ztupserver::PackageType type;
    int percent = 0;
    manager->getCurrentPacketDownloadProgress(type, percent);
    // QT_TR_NOOP only marks the texts for translation; tr below looks them up when they are shown.
    // Their order must follow PackageType, whose value is the index.
    static const char *const kTexts[] = {QT_TR_NOOP("kernel downloading..."), QT_TR_NOOP("control downloading..."),
                                         QT_TR_NOOP("library downloading..."), QT_TR_NOOP("software downloading...")};
    // Guards the array index; with a type outside the range the old text stays and only the
    // percentage changes.
    if (type >= ztupserver::kernel && type <= ztupserver::software)
        showMessage(tr(kTexts[type]));
    ui->progress->setText(QString::number(percent) + QLatin1Char('%'));
    ui->progressBar->setValue(percent);
    // Handles other waiting events too, so it comes after both widgets have the new percentage.
    QCoreApplication::processEvents();
}

void Update::showProgressBar()
{
    ui->progressBar->show();
    ui->progress->show();
}

void Update::hideProgressBar()
{
    ui->progressBar->hide();
    ui->progress->hide();
}

void Update::findNewFirmware()
{
    showMessage(tr("A new version is found."));
    if (installNow) {
        showMessage(tr("Installing..."));
        install();
        return;
    }
    // A question is already open, so no second one is put on top of it.
    if (UpdateFirmwareDialog::instUpdateFirmwareDialog != nullptr)
        return;
    // Events handled while the question is open can close and so delete this page. The guarded
    // pointer turns null then, and no member may be touched.
    QPointer<Update> self(this);
    const int accepted = askToInstallUpdate(UpdateHost::instance().updateManager());
    QCoreApplication::processEvents();
    if (self.isNull())
        return;
    if (accepted == 1) {
        showMessage(tr("Installing..."));
        install();
    } else {
        // Any answer other than 1 leaves the update uninstalled and closes the page.
        close();
    }
}

// The order matters: the status poll stops before the serial port closes, and after a failure the
// port reopens before the poll resumes, so the poll does not meet a closed port. After a success
// both stay off.
void Update::install()
{
    UpdateHost &host = UpdateHost::instance();
    UpdateManager *manager = host.updateManager();
    if (manager == nullptr)
        return;
    // Paints "Installing..." now, because the installation below holds up the event loop and a
    // normal update would come too late.
    repaint();
    if (host.stopStatusPoll)
        host.stopStatusPoll();
    if (serialObject != nullptr)
        serialObject->serialClose();
    if (manager->startInstallUpdatePackets() != 0) {
        // The install failed (some packages may be in, see the message): the board link and the poll come back.
        installFailed = true;
        qDebug() << kSource << "install failed:" << manager->lastError();
        if (serialObject != nullptr)
            serialObject->serialReopen();
        if (host.resumeStatusPoll)
            host.resumeStatusPoll();
        showMessage(installFailureText(manager));
    }
}

QString Update::installFailureText(UpdateManager *manager)
{
    // Says which packages are new and which were left as they were: a failed
    // script of one package does not undo the others.
    QStringList installed, notInstalled;
    // Sorts each package into one of two lists. With one package installed and two not, the
    // message names one after "Installed" and two, separated by a comma, after "Not installed".
    for (const UpdateManager::install_result &r : manager->lastInstallResults()) {
        const QString what = QStringLiteral("%1 %2").arg(QString::fromLatin1(UpdateManager::typeName(r.type)),
                                                         QString::fromStdString(r.version));
        (r.installed ? installed : notInstalled) << what;
    }
    // Also covers an empty result list, when the installation failed before any package had a
    // result.
    if (installed.isEmpty())
        return tr("Installation failed.\nNothing was changed.");
    return tr("Installation failed.\nInstalled: %1\nNot installed: %2")
        .arg(installed.join(QStringLiteral(", ")), notInstalled.join(QStringLiteral(", ")));
}

void Update::on_back_pressed()
{
    UpdateHost &host = UpdateHost::instance();
    UpdateManager *manager = host.updateManager();
    if (!host.isNetworkConnected() || manager == nullptr) {
        showMessage(tr("Poor network, please check\nthe network and try again !"));
        close();
        return;
    }
    // Asks the manager again instead of relying on the label, which can be one poll behind.
    update_firmware_process p;
    manager->getCurrentFirmwareUpdateProcess(p);
    if (p == process_completed) {
        // Nothing is left to do here; the launcher starts the new version.
        showMessage(tr("Please restart the printer\nto use the new version."));
        return;
    }
    if (p == process_decompressing || p == process_installing)
        return;  // the installation is under way and must not be left
    close();
}
