// The maker cloud's settings screen.
#include "UI/plimm/plimmconfig.h"
#include "ui_plimmconfig.h"

#include "Dialog/onebuttondialog.h"
#include "Files/cloudaccoutsavefile.h"
#include "Files/cloudswitchfile.h"
#include "Files/myminifactoryconfigsavefile.h"
#include "Files/polarconfigsavefile.h"
#include "Files/registrationcodesave.h"
#include "UI/mainwindow/mainwindow.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "resources/resources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtGui/QIcon>

namespace {
constexpr const char *kSource = "UI/plimmconfig";
}

// Created on the first call and shared by all callers. Its hooks may be unset, so this screen
// tests each one before calling it.
PlimmConfigHost &PlimmConfigHost::instance()
{
    static PlimmConfigHost host;
    return host;
}

PlimmConfig *PlimmConfig::instPlimmConfig = nullptr;

// Sets the switch from the stored setting, then fills in name and code before connecting to the
// client, whose signals later repeat that fill.
PlimmConfig::PlimmConfig(QWidget *parent) : QWidget(parent), ui(new Ui::PlimmConfig)
{
    qCritical() << kSource << "PlimmConfig";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    instPlimmConfig = this;
    setWindowBackground(this);

    ui->switch_2->show();
    // Only the exact text "ON" counts as on; anything else, including an empty setting, shows OFF.
    if (FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch() == QLatin1String("ON")) {
        m_switchOff = 0;
        setSwitchPicture(true);
    } else {
        m_switchOff = 1;
        setSwitchPicture(false);
    }
    const auto &get = PlimmConfigHost::instance().client;
    // Without a hook the client is null; the switch still changes the settings, but nothing is
    // started or stopped through it.
    m_plimmClient = get ? get() : nullptr;
    printerNameChange();
    if (m_plimmClient != nullptr) {
        connect(m_plimmClient, &PlimmClient::sig_printernameorauthtokenchange, this, &PlimmConfig::printerNameChange);
        // A registration that ends while the screen is open shows its code and name.
        connect(m_plimmClient, &PlimmClient::sig_cloudregister_success, this, &PlimmConfig::printerNameChange);
    }
    // Called last, so the hook finds a finished screen.
    if (const auto &opened = PlimmConfigHost::instance().opened)
        opened();
}

// Takes an open notice down with the screen. The shared pointer is cleared before close(), so code
// run by the closing no longer finds the dialog through it.
PlimmConfig::~PlimmConfig()
{
    qCritical() << kSource << "~PlimmConfig";
    if (OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        notice->close();
    }
    delete ui;
    instPlimmConfig = nullptr;
}

// A hook, when set, decides alone; otherwise the main window is asked, and having no window counts
// as not connected.
bool PlimmConfig::networkConnected() const
{
    const auto &probe = PlimmConfigHost::instance().networkConnected;
    if (probe)
        return probe();
    MainWindow *window = MainWindow::instMainWindow;
    return window != nullptr && window->getNetworkConnectedStatus();
}

void PlimmConfig::setSwitchPicture(bool on)
{
    ui->switch_2->setIcon(QIcon(ICON_PATH + (on ? "ON.png" : "OFF.png")));
    ui->switch_2->setIconSize(QSize(72, 44));
}

void PlimmConfig::on_back_pressed()
{
    close();
}

void PlimmConfig::on_button_pressed()
{
    on_switch_2_pressed();
}

void PlimmConfig::on_switch_2_pressed()
{
    qCritical() << kSource << "on_switch_2_pressed";
    // Offline, the switch moves neither way: a notice appears and both picture and stored setting
    // stay as they were.
    if (!networkConnected()) {
        const QString text = tr("Please connect to\nthe network");
        OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog;
        if (notice != nullptr) {
            notice->setLabelText(text);
        } else {
            notice = new OneButtonDialog(QString(), text, QString(), nullptr);
            OneButtonDialog::instOneButtonDialog = notice;
        }
        notice->show();
        return;
    }
    MainWindow *window = MainWindow::instMainWindow;
    // Guards against the screen being destroyed while processEvents runs; after that no member may
    // be used.
    QPointer<PlimmConfig> self(this);
    // The value 0 means on, so this branch switches the cloud off.
    if (m_switchOff == 0) {
        m_switchOff = 1;
        if (window != nullptr) {
            window->setCloudHide();
            window->setCloudConnectState(CLOUD_NONE);
        }
        setSwitchPicture(false);
        // Paints the new picture at once, before the file write and the client call.
        QCoreApplication::processEvents();
        if (!self)
            return;
        update();
        repaint();
        FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("OFF");
        // The client's stop ends its transfers at once: no wait for the service.
        if (instPlimmConfig != nullptr && m_plimmClient != nullptr)
            m_plimmClient->clouldStop();
        return;
    }
    m_switchOff = 0;
    // Switching this cloud on stores OFF for the other two, and the hook then stops those that
    // run.
    FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch("OFF");
    FILESNAMESPACE::PolarConfigSaveFile()->setPolarSwitch("OFF");
    const auto &stopOthers = PlimmConfigHost::instance().stopOtherClouds;
    if (stopOthers)
        stopOthers();
    if (window != nullptr)
        window->setCloudHide();
    setSwitchPicture(true);
    QCoreApplication::processEvents();
    if (!self)
        return;
    update();
    repaint();
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch("ON");
    // The setting is stored as ON even for an unregistered printer, but the client runs and the
    // main window shows the cloud only once m_registered is true.
    if (instPlimmConfig != nullptr && m_plimmClient != nullptr && m_plimmClient->m_registered) {
        m_plimmClient->cloudRun();
        if (window != nullptr)
            window->setCloudConnectState(CLOUD_PLIMM);
    }
}

// Reads both values from their files again, so it serves the constructor and both client signals
// without needing arguments.
void PlimmConfig::printerNameChange()
{
    ui->name->setTextFormat(Qt::PlainText);  // the name the service gave
    ui->name->setText(FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount().trimmed());
    ui->password->setText(FILESNAMESPACE::RegistrationCodeSaveFile()->getRegistrationCode().trimmed());
}
