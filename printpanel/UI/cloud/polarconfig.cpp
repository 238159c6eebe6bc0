/*
 * Keeps the typed account and PIN in memory and moves them to the settings file on Save or when
 * the service is switched on; Back drops them. A press on either field opens the shared keyboard
 * through eventFilter(), and its text comes back through receiveData(). The switch handler stores
 * the new state and starts or stops the client reached through services(). A connection error
 * reported by the client turns the shown switch off.
 */
#include "UI/cloud/polarconfig.h"

#include "Dialog/onebuttondialog.h"
#include "Files/cloudswitchfile.h"
#include "Files/myminifactoryconfigsavefile.h"
#include "Files/polarconfigsavefile.h"
#include "UI/kit/keyboard.h"
#include "cloudprinter/polar/polarclient.h"
#include "resources/resources.h"
#include "ui_polarconfig.h"

#include <QtCore/QDebug>
#include <QtGui/QMouseEvent>
#include <unistd.h>

namespace {
constexpr const char *kSource = "UI/polarconfig";
const char kOnPicture[] = "border: none; image: url(:/Resource/icon/ON.png);";
const char kOffPicture[] = "border: none; image: url(:/Resource/icon/OFF.png);";
FILESNAMESPACE::CPolarConfigSaveFile *config() { return FILESNAMESPACE::PolarConfigSaveFile(); }
}  // namespace

PolarConfig *PolarConfig::instPolarConfig = nullptr;

// The functions outlive any one screen, so they are filled once and found again by each new
// PolarConfig.
PolarConfig::Services &PolarConfig::services()
{
    static Services s;
    return s;
}

PolarConfig::PolarConfig(QWidget *parent) : QDialog(parent), ui(new Ui::PolarConfig)
{
    qCritical() << kSource << "PolarConfig";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    // switchOff is 0 when the service is on and 1 when it is off. Only ON, with or without blanks
    // around it, gives 0; an empty or unknown text counts as off.
    switchOff = config()->getPolarSwitch().trimmed() == QLatin1String("ON") ? 0 : 1;
    showSwitch();
    account = config()->getPolarAccount().trimmed();
    pin = config()->getPolarPIN().trimmed();
    ui->polarAccountInput->setTextFormat(Qt::PlainText);  // typed text is never markup
    ui->polarAccountInput->setText(account);
    ui->polarPINInput->setText(masked());
    // The fields are labels without a press signal, so their mouse presses are caught by this
    // filter.
    ui->polarAccountInput->installEventFilter(this);
    ui->polarPINInput->installEventFilter(this);
    if (services().polarClient) {
        // Qt drops this connection when the page is deleted, so the client can outlive the page.
        if (PolarClient *client = services().polarClient())
            connect(client, &PolarClient::sig_error_close_polarcloud, this, &PolarConfig::disconnectedPolarCloud);
    }
}

PolarConfig::~PolarConfig()
{
    qCritical() << kSource << "~PolarConfig";
    // A notice still on show is closed together with the page, and its pointer is cleared first.
    if (OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog) {
        OneButtonDialog::instOneButtonDialog = nullptr;
        notice->close();
    }
    if (instPolarConfig == this)
        instPolarConfig = nullptr;
    delete ui;
}

void PolarConfig::showSwitch()
{
    ui->polarSelectShowBtn->setStyleSheet(QLatin1String(switchOff == 0 ? kOnPicture : kOffPicture));
}

bool PolarConfig::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->polarAccountInput && watched != ui->polarPINInput)
        return QDialog::eventFilter(watched, event);
    // Other events go on to the label, which still has to paint itself.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // One keyboard at a time: the press is swallowed and the open keyboard keeps its field.
    if (Keyboard::instKeyboard != nullptr)
        return true;
    const bool isPin = watched == ui->polarPINInput;
    auto *keyboard = new Keyboard(isPin, isPin ? QStringLiteral("PIN:") + pin : QStringLiteral("account:") + account);
    Keyboard::instKeyboard = keyboard;
    connect(keyboard, &Keyboard::sendData, this, &PolarConfig::receiveData);
    keyboard->show();
    return true;
}

// The text before the first colon names the field: "PIN:1234 " sets pin to 1234 and shows four
// stars. An unknown tag changes nothing.
void PolarConfig::receiveData(QString data)
{
    const QString tag = data.section(QLatin1Char(':'), 0, 0).trimmed();
    const QString value = data.section(QLatin1Char(':'), 1, 1).trimmed();
    if (tag == QLatin1String("account")) {
        account = value;
        ui->polarAccountInput->setText(account);
    } else if (tag == QLatin1String("PIN")) {
        pin = value;
        ui->polarPINInput->setText(masked());
    }
}

void PolarConfig::on_save_pressed()
{
    qCritical() << kSource << "on_save_pressed";
    config()->setPolarAccount(account);
    // The values are flushed to disk before the page closes, so a power cut soon afterwards does
    // not lose them.
    config()->setPolarPIN(pin);
    ::sync();
    close();
}

void PolarConfig::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    close();
}

// Only the display follows the client here; the stored switch is not written.
void PolarConfig::disconnectedPolarCloud()
{
    qCritical() << kSource << "disconnectedPolarCloud";
    switchOff = 1;
    showSwitch();
}

void PolarConfig::on_polarSwitch_released()
{
    qCritical() << kSource << "on_polarSwitch_released";
    Services &s = services();
    // Without a networkConnected function the printer counts as offline. That blocks switching on,
    // but not switching off.
    const bool online = s.networkConnected ? s.networkConnected() : false;
    PolarClient *client = s.polarClient ? s.polarClient() : nullptr;
    if (switchOff == 0) {
        // Off always stops the service, also while it is still connecting or
        // reconnecting (its socket not open yet), and without a network.
        switchOff = 1;
        if (client)
            client->polarCloudStop();
        config()->setPolarSwitch(QStringLiteral("OFF"));
        showSwitch();
        return;
    }
    if (!online) {
        const QString text = tr("Please connect to\nthe network");
        // A notice that is already open gets the new text instead of a second window on top.
        OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog;
        if (notice) {
            notice->setLabelText(text);
        } else {
            notice = new OneButtonDialog(QString(), text, QString());
            OneButtonDialog::instOneButtonDialog = notice;
        }
        notice->show();
        return;
    }
    if (client && client->m_socketOpen)
        return;  // the previous connection is still closing
    switchOff = 0;
    // One cloud at a time: both other switches are stored as OFF before their services are stopped
    // and this one starts.
    FILESNAMESPACE::CloudSwitchFile()->setCloudSwitch(QStringLiteral("OFF"));
    FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch(QStringLiteral("OFF"));
    if (s.stopMakerCloud)
        s.stopMakerCloud();
    if (s.stopMyMiniFactory)
        s.stopMyMiniFactory();
    // Switching on also saves what was typed without pressing Save, and does so before the client
    // starts.
    config()->setPolarAccount(account);
    config()->setPolarPIN(pin);
    config()->setPolarSwitch(QStringLiteral("ON"));
    if (client)
        client->polarCloudStart();
    showSwitch();
}
