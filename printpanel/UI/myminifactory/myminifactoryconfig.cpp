// The MyMiniFactory settings screen and the QR drawing it shares with the QR page.
#include "UI/myminifactory/myminifactoryconfig.h"
#include "ui_myminifactoryconfig.h"

#include "Dialog/onebuttondialog.h"
#include "Files/cloudswitchfile.h"
#include "Files/myminifactoryconfigsavefile.h"
#include "Files/polarconfigsavefile.h"
#include "Files/serialnofile.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/myminifactory/showqrencode.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "resources/resources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <condition_variable>
#include <mutex>

#include <qrencode.h>

namespace {
constexpr const char *kSource = "UI/myminifactoryconfig";
constexpr int kSmallCode = 60;
// The smallest QR version to use: version 3 has 29 by 29 modules. Longer text makes the library
// choose a larger version.
constexpr int kSmallestVersion = 3;
}  // namespace

// Holds the optional callbacks for this screen. Each may be empty, so the callers test it before
// use.
MyminiFactoryConfigHost &MyminiFactoryConfigHost::instance()
{
    static MyminiFactoryConfigHost host;
    return host;
}

// Turns text into a black and white picture zoomWidth pixels wide. Empty text or a failed encoding
// gives a null pixmap and leaves *modules as it was, so the caller should set it beforehand.
QPixmap drawQrCode(const QString &text, int zoomWidth, int *modules)
{
    if (text.isEmpty())
        return QPixmap();
    // Characters outside Latin-1 are not kept by this conversion. The array is a named local
    // because the encoder reads from its buffer.
    const QByteArray bytes = text.toLatin1();
    QRcode *code = QRcode_encodeString(bytes.constData(), kSmallestVersion, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (code == nullptr)
        return QPixmap();
    const int width = code->width;
    QImage image(width, width, QImage::Format_Indexed8);
    // Pixels hold an index into this table: 0 is white, 1 is black. The fill below makes
    // everything white, so only dark modules are drawn.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                image.setPixel(x, y, 1);
    // The library allocated the code, so its own function frees it, after the last read of data;
    // the width was copied earlier.
    QRcode_free(code);
    if (modules != nullptr)
        *modules = width;
    // The fast mode does not smooth, which keeps the module edges sharp. With 29 modules in 60
    // pixels each one is about two pixels wide.
    return QPixmap::fromImage(image.scaledToWidth(zoomWidth, Qt::FastTransformation));
}

MyminiFactoryConfig *MyminiFactoryConfig::instMyminiFactoryConfig = nullptr;

MyminiFactoryConfig::MyminiFactoryConfig(QWidget *parent) : QWidget(parent), ui(new Ui::MyminiFactoryConfig)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);

    FILESNAMESPACE::CMyMiniFactoryConfigSaveFile *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
    regCode = config->getMyMiniFactoryRegCode();
    ui->labelSerialNo->setText(tr("Serial No:") + " " + FILESNAMESPACE::SerialNoFile()->getSerialNo());
    ui->labelRegCode->setTextFormat(Qt::PlainText);  // the code the service gave
    ui->labelRegCode->setText(tr("Code:") + " " + regCode);
    // The screen registers itself, so whoever creates it does not have to set the pointer.
    instMyminiFactoryConfig = this;

    // switchState is 0 for on and 1 for off. A saved value other than "ON" counts as off.
    if (config->getMyMiniFactorySwitch() == QLatin1String("ON")) {
        switchState = 0;
        setSwitchPicture(true);
    } else {
        switchState = 1;
        setSwitchPicture(false);
    }
    showSmallQRCode();
    // Queued, so the slot runs in the GUI thread even if the client emits the signal from a
    // worker.
    if (MyminifactoryClient *c = client())
        connect(c, &MyminifactoryClient::sig_registerPrinterSuccessful, this,
                &MyminiFactoryConfig::registerPrinterSuccessful, Qt::QueuedConnection);
    if (const auto &opened = MyminiFactoryConfigHost::instance().opened)
        opened();
}

MyminiFactoryConfig::~MyminiFactoryConfig()
{
    // Takes down the notice that is up at the time. The shared pointer is cleared before close(),
    // so nothing run by the close finds the old notice through it.
    if (OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        notice->close();
    }
    instMyminiFactoryConfig = nullptr;
    delete ui;
}

// Null when no getter is set or the getter has no client; callers must check the result.
MyminifactoryClient *MyminiFactoryConfig::client() const
{
    const auto &get = MyminiFactoryConfigHost::instance().client;
    return get ? get() : nullptr;
}

bool MyminiFactoryConfig::networkConnected() const
{
    // A probe set in the host takes precedence. Without one the main window is asked, and no main
    // window means no network.
    const auto &probe = MyminiFactoryConfigHost::instance().networkConnected;
    if (probe)
        return probe();
    MainWindow *window = MainWindow::instMainWindow;
    return window != nullptr && window->getNetworkConnectedStatus();
}

void MyminiFactoryConfig::setSwitchPicture(bool on)
{
    ui->myMiniFactorySelectShowBtn->setIcon(QIcon(ICON_PATH + (on ? "ON.png" : "OFF.png")));
    ui->myMiniFactorySelectShowBtn->setIconSize(QSize(72, 44));
}

void MyminiFactoryConfig::showNotice(const QString &text)
{
    // An open notice takes the new text, so two never stack up.
    if (OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog) {
        notice->setLabelText(text);
        notice->show();
        return;
    }
    auto *notice = new OneButtonDialog(QString(), text, QString());
    notice->show();
}

namespace {
// The screen's workers still running; they outlive the screen, not the client.
std::mutex g_workMutex;
std::condition_variable g_workDone;
// Guarded by g_workMutex. It counts jobs, not screens, so it still holds after a screen has
// closed.
int g_workRunning = 0;
}  // namespace

// Blocks until no job is running. Jobs keep a plain client pointer, so call this before the client
// is destroyed. The count drops in the worker, ahead of the GUI callback, so a wait in the GUI
// thread does not depend on that callback.
void MyminiFactoryConfig::waitForBackgroundWork()
{
    std::unique_lock<std::mutex> lock(g_workMutex);
    g_workDone.wait(lock, [] { return g_workRunning == 0; });
}

// Runs job in a new thread and then done, with its result, in the GUI thread. The job must not
// touch the screen, which may close meanwhile; done may, since it is skipped once the screen is
// gone.
void MyminiFactoryConfig::runInBackground(std::function<int()> job, std::function<void(int)> done)
{
    // Set here and cleared in the GUI callback, so the click handlers can refuse a second job
    // without a lock.
    m_busy = true;
    QPointer<MyminiFactoryConfig> screen(this);
    {
        std::lock_guard<std::mutex> lock(g_workMutex);
        // Counted before the thread starts, so waitForBackgroundWork cannot see zero while a job
        // is about to run.
        ++g_workRunning;
    }
    QThread *worker = QThread::create([job, done, screen] {
        const int result = job();
        {
            std::lock_guard<std::mutex> lock(g_workMutex);
            --g_workRunning;
        }
        g_workDone.notify_all();
        // Back in the GUI thread, and only while the screen is still open.
        QMetaObject::invokeMethod(qApp, [done, screen, result] {
            if (screen.isNull())
                return;
            // Cleared before done, so done itself could start the next job.
            screen->m_busy = false;
            done(result);
        }, Qt::QueuedConnection);
    });
    // No one keeps the thread object; it deletes itself once finished.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void MyminiFactoryConfig::on_back_clicked()
{
    close();
}

void MyminiFactoryConfig::on_myminifactorySwitch_clicked()
{
    // The checks go from registration to running work to network, and each returns with the switch
    // and the file unchanged.
    if (regCode.isEmpty()) {
        // No notice (the registration runs by itself); the line says why nothing changes.
        if (!m_busy)
            ui->labelState->setText(tr("Not registered yet"));
        return;
    }
    if (m_busy) {
        // The link is being started or stopped; the label shows which.
        return;
    }
    if (!networkConnected()) {
        showNotice(tr("Please connect to\nthe network"));
        return;
    }
    FILESNAMESPACE::CMyMiniFactoryConfigSaveFile *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
    MyminifactoryClient *c = client();
    // Turning off: file and picture change at once, while the client stops in the background
    // because that call may take time.
    if (switchState == 0) {
        switchState = 1;
        config->setMyMiniFactorySwitch("OFF");
        setSwitchPicture(false);
        if (c != nullptr) {
            ui->labelState->setText(tr("Disconnecting..."));
            runInBackground([c] {
                c->stopRunMyminifactoryClient();
                return 0;
            }, [this](int) { ui->labelState->clear(); });
        }
        return;
    }
    switchState = 0;
    // Only one cloud is on at a time: the others are saved as off and stopped before this one is
    // saved as on.
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("OFF");
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("OFF");
    const auto &stopOthers = MyminiFactoryConfigHost::instance().stopOtherClouds;
    if (stopOthers)
        stopOthers();
    if (MainWindow *window = MainWindow::instMainWindow)
        window->setCloudHide();
    config->setMyMiniFactorySwitch("ON");
    setSwitchPicture(true);
    // Lets the new switch picture appear before the connection starts.
    QCoreApplication::processEvents();
    // A printer that is not registered keeps the switch on, but no connection is started from
    // here.
    if (c != nullptr && c->getRegisterPrinterStatus()) {
        // The broker may take up to its connect time-out to answer.
        ui->labelState->setText(tr("Connecting..."));
        // A result of 0 reads "Connected", any other "Not connected".
        runInBackground([c] { return c->startRunMyminifactoryClient(); }, [this](int result) {
            ui->labelState->setText(result == 0 ? tr("Connected") : tr("Not connected"));
        });
    }
}

void MyminiFactoryConfig::on_showQrencode_pressed()
{
    // One QR page at a time; further presses do nothing while it is open.
    if (ShowQrenCode::instShowQrenCode != nullptr)
        return;
    auto *page = new ShowQrenCode(nullptr);
    page->show();
}

void MyminiFactoryConfig::on_refresh_pressed()
{
    MyminifactoryClient *c = client();
    // Comes before any change, so a refresh cannot clear the codes while the client is being
    // started or stopped.
    if (m_busy)
        return;
    if (regCode.isEmpty() || c == nullptr || !c->getRegisterPrinterStatus()) {
        ui->labelState->setText(tr("Not registered yet"));
        return;
    }
    if (!networkConnected()) {
        ui->labelState->setText(tr("No network"));
        return;
    }
    // Stays disabled until registerPrinterSuccessful, so the old code cannot be opened during the
    // new registration.
    ui->showQrencode->setEnabled(false);
    switchState = 1;
    // An empty regCode also blocks the switch: on_myminifactorySwitch_clicked returns early until
    // a new code has arrived.
    regCode.clear();
    FILESNAMESPACE::CMyMiniFactoryConfigSaveFile *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
    config->setMyMiniFactoryRegCode(QString());
    config->setMyMiniFactoryToken(QString());
    config->setMyMiniFactoryQrencode(QString());
    config->setMyMiniFactorySwitch("OFF");
    setSwitchPicture(false);
    if (MainWindow *window = MainWindow::instMainWindow)
        window->setCloudHide();
    ui->labelState->setText(tr("Registering..."));
    // A running client is stopped before it registers again. The new code reaches the screen
    // through the client's signal, not through this job's result.
    runInBackground([c] {
        if (c->isRunning())
            c->stopRunMyminifactoryClient();
        return c->reRegisterPrinter();
    }, [](int) {});
}

void MyminiFactoryConfig::registerPrinterSuccessful()
{
    qDebug() << kSource << "registerPrinterSuccessful";
    if (OneButtonDialog::instOneButtonDialog == nullptr) {
        auto *notice = new OneButtonDialog(QString(), tr("Please re-register the printer"), QString());
        notice->show();
    }
    ui->showQrencode->setEnabled(true);
    ui->labelState->clear();
    // The signal carries no data, so the new code is read from the settings file, as is the QR
    // text in showSmallQRCode.
    regCode = FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryRegCode();
    ui->labelRegCode->setText(tr("Code:") + " " + regCode);
    showSmallQRCode();
    QCoreApplication::processEvents();
}

void MyminiFactoryConfig::showSmallQRCode()
{
    qrCode = FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryQrencode();
    // No stored QR text means no button; a later successful registration shows it again.
    if (qrCode.isEmpty()) {
        ui->showQrencode->hide();
        return;
    }
    const QPixmap pixmap = createQRCode(qrCode, kSmallCode);
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    ui->showQrencode->setIcon(icon);
    ui->showQrencode->setIconSize(QSize(kSmallCode, kSmallCode));
    ui->showQrencode->show();
}

QPixmap MyminiFactoryConfig::createQRCode(QString &qrencode, int zoomWidth)
{
    // Starts at 0, so the log shows width 0 when no code could be drawn.
    int modules = 0;
    QPixmap pixmap = drawQrCode(qrencode, zoomWidth, &modules);
    qDebug() << kSource << "createQRCode" << "width:" << modules;
    return pixmap;
}
