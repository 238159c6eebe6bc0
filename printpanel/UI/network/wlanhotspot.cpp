/*
 * Drives the hotspot screen, which shows the access point's stored name and key, lets both be
 * edited and switches the access point on or off. The stored values are read in a job posted to
 * the controller and return through storedValuesRead, which then enables set-up. In set-up mode a
 * tap on a field passes through eventFilter to the keyboard, whose text comes back in receiveData
 * and lands in editSsid or editKey. on_save_pressed copies those into ssid and key and posts them
 * to the controller. View and set-up mode are two layouts of the same widgets, swapped by
 * toViewMode and on_setup_pressed.
 */
#include "UI/network/wlanhotspot.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <memory>
#include <utility>

#include "Dialog/onebuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/kit/keyboard.h"
#include "UI/network/networkhost.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "ui_wlanhotspot.h"
#include "wifi/Wifi.h"
#include "wifi/networktools.h"

namespace {

const char kLog[] = "UI/wlanhotspot";
// The eye picture is smaller than its button: one, in the middle.
const char kCentred[] = "background-repeat:no-repeat;background-position:center;";
// Pixels held back from the field width when eliding, so a 109-pixel field gives its text 107.
const int kElidePadding = 2;
const char kEditStyle[] = "border:1px solid #f0f0f7;background-color:#FFFFFF;color:#000000;font:14px;border-radius:5px;";
const char kViewStyle[] = "background-color:#FFFFFF;border:0px;color:#000000;font:14px;border-radius:0px;";

// One widget's place in each mode, as x, y, width, height. toViewMode applies view and
// on_setup_pressed applies setup.
struct Rects {
    QRect view, setup;
};
// In view mode the name sits right of its label (label x 10 to 85, field from 90); in set-up it
// moves below the label (y 34, then 68) and widens from 109 to 220.
const Rects kName{{90, 67, 109, 30}, {10, 68, 220, 32}};
const Rects kLabelName{{10, 67, 75, 30}, {10, 34, 75, 30}};
const Rects kPassword{{90, 101, 109, 30}, {12, 136, 220, 30}};
const Rects kLabelPassword{{10, 101, 75, 30}, {10, 102, 80, 30}};

// A stored key of 1 to 7 characters is not a key the hotspot can use.
QString usableKey(const QString &k)
{
    // Seven characters become an empty string, eight pass unchanged, and an empty key stays empty.
    return k.size() < WLanHotspot::kKeyMinChars ? QString(QLatin1String("")) : k;
}

}  // namespace

// The constructor sets this and the destructor clears it; several slots do nothing, or post no
// job, while it is null.
WLanHotspot *WLanHotspot::instWLanHotspot = nullptr;

// Adds up the UTF-8 size of one character at a time and stops at the first that does not fit, so
// the result is always a prefix of the name.
QString WLanHotspot::cutToSsidBytes(const QString &name)
{
    QString out;
    int bytes = 0;
    for (int i = 0; i < name.size(); ++i) {
        // A surrogate pair is one character: keep or drop both halves.
        const int len = (name.at(i).isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
        const QString ch = name.mid(i, len);
        const int chBytes = ch.toUtf8().size();
        // After 31 ASCII letters a two-byte "é" would make 33 bytes, so the result ends at 31
        // bytes.
        if (bytes + chBytes > kSsidMaxBytes)
            break;
        out += ch;
        bytes += chBytes;
        // The loop's own ++i steps over one unit; this adds the second unit of a pair.
        i += len - 1;
    }
    return out;
}

WLanHotspot::WLanHotspot(QWidget *parent) : QWidget(parent), ui(new Ui::WLanHotspot)
{
    qCritical() << kLog << "WLanHotspot";
    ui->setupUi(this);
    // close() also deletes the screen, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    instWLanHotspot = this;
    setWindowBackground(this);
    ui->labelSetup->hide();
    ui->save->hide();
    ui->switch_2->show();
    // editSsid is still empty here, so the name stays blank until storedValuesRead fills it.
    toViewMode();

    const NetworkHost &host = NetworkHost::instance();
    wifi = host.wifi;
    // Any mode other than hotspot, including none, shows the switch as OFF.
    hotspotOff = host.mode() == NETWORK_MODE_HOTSPOT ? 0 : 1;
    ui->switch_2->setIcon(QIcon(ICON_PATH + (hotspotOff == 0 ? "ON.png" : "OFF.png")));

    keyShown = false;
    ui->hidePasswd->setStyleSheet(QStringLiteral("border:0px;background-image: url(:/Resource/icon/hide.png);") + QLatin1String(kCentred));
    pageMode = 0;

    // The stored values come from uci off the GUI thread; set-up waits for them.
    ui->setup->setEnabled(false);
    // With no controller there is nothing to read from; empty values are passed straight on so
    // that set-up is still enabled.
    if (wifi == nullptr) {
        storedValuesRead(QString(), QString());
        return;
    }
    // Both lambdas share this pair because the constructor has returned by the time they may run.
    // The reading lambda does not capture the screen, so it touches no widget.
    auto values = std::make_shared<std::pair<QString, QString>>();
    wifi->post(
        [values] {
            values->first = readOption("wireless.ap.ssid");
            values->second = readOption("wireless.ap.key");
        },
        this, [this, values] { storedValuesRead(values->first, values->second); });
}

// Fills the saved and the edited copies alike, so set-up starts from the stored values. Set-up is
// enabled last, so this late result cannot overwrite something the user has typed.
void WLanHotspot::storedValuesRead(const QString &storedSsid, const QString &storedKey)
{
    qDebug() << kLog << "getSSIDName" << storedSsid;
    ssid = storedSsid;
    // A stored key the hotspot cannot use, or one that a save would refuse
    // to write back (a control character), counts as none: saving then
    // leaves the stored key as it is.
    key = WIFINAMESPACE::hasControlCharacters(storedKey) ? QString(QLatin1String("")) : usableKey(storedKey);
    editSsid = ssid;
    editKey = key;
    showName(ssid);
    showKey(key);
    ui->setup->setEnabled(true);
}

WLanHotspot::~WLanHotspot()
{
    qCritical() << kLog << "~WLanHotspot";
    // A newer screen may already have taken the pointer, and then it must stay.
    if (instWLanHotspot == this)
        instWLanHotspot = nullptr;
    delete ui;
}

// Blocks its caller until the tool ends or the timeout passes. Empty output gives an empty string.
QString WLanHotspot::readOption(const char *option)
{
    const WIFINAMESPACE::ToolOutput out =
        WIFINAMESPACE::runNetworkTool({WIFINAMESPACE::kUciTool, "get", option}, kUciReadTimeoutMs, true);
    QByteArray bytes = QByteArray::fromStdString(out.output).trimmed();
    // The byte array can hold a zero byte, so the text is cut at the first one. The second trim
    // removes blanks the cut exposes: "home ", zero, "x" becomes "home".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes).trimmed();
}

// Runs the tool on the calling thread and returns the name without storing it in ssid.
QString WLanHotspot::getSSIDName()
{
    qCritical() << kLog << "getSSIDName";
    const QString name = readOption("wireless.ap.ssid");
    qDebug() << kLog << "getSSIDName" << name;
    return name;
}

// Returns the key as stored; the length and control character checks of storedValuesRead are not
// applied here.
QString WLanHotspot::getPassword()
{
    qCritical() << kLog << "getPassword";
    return readOption("wireless.ap.key");
}

// Elided to the field's own width, so a long name ends in "..." instead of being cut off.
void WLanHotspot::showName(const QString &name)
{
    // The tooltip keeps the full name, since the label may show only part of it.
    ui->name->setToolTip(name);
    ui->name->ensurePolished();  // the style sheet's font decides the width
    ui->name->setTextFormat(Qt::PlainText);  // a network name is never markup
    // Width and font are read at this moment, so geometry and style sheet must be set before the
    // call. Both mode changes therefore call showName after their layout steps.
    ui->name->setText(ui->name->fontMetrics().elidedText(name, Qt::ElideRight, ui->name->width() - kElidePadding));
}

// Masked, the key shows one star per character, so eight characters give eight stars and an empty
// key shows nothing. Set-up mode hides the eye button but keeps keyShown, so an edited key is
// masked or plain as it was in view mode.
void WLanHotspot::showKey(const QString &text)
{
    ui->password->ensurePolished();
    if (keyShown)
        ui->password->setText(
            ui->password->fontMetrics().elidedText(text, Qt::ElideRight, ui->password->width() - kElidePadding));
    else
        ui->password->setText(QString(text.size(), QLatin1Char('*')));
}

// Reuses an open dialog by changing its text; the title counts only when a new one is made. The
// final show() goes through instOneButtonDialog, so the dialog's constructor has to have set it.
void WLanHotspot::notice(const QString &title, const QString &text)
{
    if (OneButtonDialog::instOneButtonDialog != nullptr) {
        OneButtonDialog::instOneButtonDialog->setLabelText(text);
    } else {
        new OneButtonDialog(title, text, QString(), nullptr);
    }
    OneButtonDialog::instOneButtonDialog->show();
}

// Entered from the constructor, from a save and from Back in set-up mode. Removing an event filter
// that was never installed does nothing, which makes the constructor's call valid.
void WLanHotspot::toViewMode()
{
    pageMode = 0;
    ui->hidePasswd->show();
    ui->labelSetup->hide();
    ui->save->hide();
    for (QWidget *w : {static_cast<QWidget *>(ui->switch_2), static_cast<QWidget *>(ui->setup),
                       static_cast<QWidget *>(ui->title), static_cast<QWidget *>(ui->button),
                       static_cast<QWidget *>(ui->labelIPAddress), static_cast<QWidget *>(ui->IPAddress)})
        w->show();
    ui->labelName->setGeometry(kLabelName.view);
    ui->name->setGeometry(kName.view);
    ui->labelPassword->setGeometry(kLabelPassword.view);
    ui->password->setGeometry(kPassword.view);
    ui->password->setStyleSheet(QLatin1String(kViewStyle));
    ui->name->setStyleSheet(QLatin1String(kViewStyle));
    ui->name->removeEventFilter(this);
    ui->password->removeEventFilter(this);
    showName(editSsid);
}

void WLanHotspot::on_setup_pressed()
{
    if (!acceptGuardedPress() || instWLanHotspot == nullptr)
        return;
    pageMode = 1;
    ui->hidePasswd->hide();
    ui->labelSetup->show();
    ui->save->show();
    for (QWidget *w : {static_cast<QWidget *>(ui->setup), static_cast<QWidget *>(ui->switch_2),
                       static_cast<QWidget *>(ui->button), static_cast<QWidget *>(ui->title),
                       static_cast<QWidget *>(ui->labelIPAddress), static_cast<QWidget *>(ui->IPAddress)})
        w->hide();
    ui->labelName->setGeometry(kLabelName.setup);
    ui->name->setGeometry(kName.setup);
    ui->labelPassword->setGeometry(kLabelPassword.setup);
    ui->password->setGeometry(kPassword.setup);
    ui->name->setStyleSheet(QLatin1String(kEditStyle));
    ui->password->setStyleSheet(QLatin1String(kEditStyle));
    // The fields open the keyboard only through this filter, so taps on them do so in set-up mode
    // alone.
    ui->name->installEventFilter(this);
    ui->password->installEventFilter(this);
    showName(editSsid);
    showKey(editKey);
}

bool WLanHotspot::eventFilter(QObject *watched, QEvent *event)
{
    const bool isName = watched == ui->name;
    if (!isName && watched != ui->password)
        return QWidget::eventFilter(watched, event);
    // Returning false lets the field handle its other events as usual; true below swallows the
    // press.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    qCritical() << kLog << "eventFilter";
    // One keyboard at a time: further taps are swallowed while it exists.
    if (Keyboard::instKeyboard != nullptr)
        return true;
    // The word before the colon tells receiveData which field the text belongs to.
    auto *keyboard = isName ? new Keyboard(false, QStringLiteral("name:") + editSsid, nullptr)
                            : new Keyboard(true, QStringLiteral("password:") + editKey, nullptr);
    Keyboard::instKeyboard = keyboard;
    connect(keyboard, &Keyboard::sendData, this, &WLanHotspot::receiveData);
    keyboard->show();
    return true;
}

// Splits at the first colon only, so "password:ab:cd1234" yields the key "ab:cd1234". Text with
// another tag is ignored, and a refused value leaves the edited copies as they were.
void WLanHotspot::receiveData(QString data)
{
    qCritical() << kLog << "receiveData";
    const int colon = data.indexOf(QLatin1Char(':'));
    const QString tag = (colon < 0 ? data : data.left(colon)).trimmed();
    const QString value = colon < 0 ? QString() : data.mid(colon + 1).trimmed();
    if (tag != QLatin1String("name") && tag != QLatin1String("password"))
        return;
    if (WIFINAMESPACE::hasControlCharacters(value)) {
        notice(tr("Invalid characters"), tr("Line ends and other control\ncharacters cannot be used"));
        return;
    }
    if (tag == QLatin1String("name")) {
        // A hotspot needs a name; one of more than 32 bytes is cut at a character boundary.
        if (value.isEmpty()) {
            notice(tr("Name is empty"), tr("The hotspot needs a name"));
            return;
        }
        editSsid = cutToSsidBytes(value);
        showName(editSsid);
        return;
    }
    // Unlike the name, the key may be cleared; lengths 1 to 7 are refused below.
    if (value.isEmpty()) {
        editKey = QLatin1String("");
        ui->password->setText(QString());
        return;
    }
    if (value.size() < kKeyMinChars) {
        notice(tr("Password is too short"), tr("Password is\n less than 8 characters"));
        return;
    }
    // A key of 40 characters keeps its first 32.
    editKey = value.left(kKeyMaxChars);
    showKey(editKey);
}

void WLanHotspot::on_save_pressed()
{
    if (!acceptGuardedPress() || instWLanHotspot == nullptr)
        return;
    if (editSsid.trimmed().isEmpty()) {
        notice(tr("Name is empty"), tr("The hotspot needs a name"));
        return;
    }
    // The name may be the stored one, unedited: it is checked like a typed one.
    if (WIFINAMESPACE::hasControlCharacters(editSsid) || WIFINAMESPACE::hasControlCharacters(editKey)) {
        notice(tr("Invalid characters"), tr("Line ends and other control\ncharacters cannot be used"));
        return;
    }
    ssid = editSsid;
    key = usableKey(editKey);
    toViewMode();
    showKey(key);
    if (wifi == nullptr)
        return;
    WIFINAMESPACE::Wifi *controller = wifi;
    // The job gets copies of the values and the controller pointer, not the screen, so it can
    // still run after the screen is closed.
    const std::string s = ssid.toUtf8().toStdString(), k = key.toUtf8().toStdString();
    const bool restart = hotspotOff == 0;
    // One job keeps the order: the configuration call comes first, then the stop and start. With
    // the switch OFF only the configuration call is made.
    controller->post([controller, s, k, restart] {
        controller->wifiApConfig(s, k);
        if (restart) {
            controller->wifiApStop();
            controller->wifiApStart();
        }
    });
}

void WLanHotspot::on_back_pressed()
{
    if (!acceptGuardedPress())
        return;
    if (pageMode == 0) {
        ui->back->setStyleSheet(QStringLiteral("QToolButton{background-color:#33AAFF;border:0px;border-radius:34px;}"));
        // Lets the pressed colour be painted before the screen closes.
        QCoreApplication::processEvents();
        close();
        return;
    }
    if (instWLanHotspot == nullptr)
        return;
    toViewMode();
}

// Redraws the saved key, not editKey; the eye button is hidden in set-up mode.
void WLanHotspot::on_hidePasswd_pressed()
{
    keyShown = !keyShown;
    showKey(key);
    ui->hidePasswd->setStyleSheet(keyShown ? QStringLiteral("border:0px;background-image:url(:/Resource/icon/show.png);") + QLatin1String(kCentred)
                                           : QStringLiteral("border:0px;background-image:url(:/Resource/icon/hide.png);") + QLatin1String(kCentred));
}

// The press guard is left to the called slot, so it is asked once per press.
void WLanHotspot::on_button_pressed()
{
    on_switch_2_pressed();
}

void WLanHotspot::on_switch_2_pressed()
{
    qCritical() << kLog << "on_switch_2_pressed";
    if (!acceptGuardedPress())
        return;
    // processEvents below can run handlers that destroy this screen. The pointer then turns null
    // and the slot returns before touching a member.
    QPointer<WLanHotspot> self(this);
    const NetworkHost &host = NetworkHost::instance();
    auto *switches = FILESNAMESPACE::WIFISwitchFile();
    if (hotspotOff == 1) {
        hotspotOff = 0;
        host.setMode(NETWORK_MODE_HOTSPOT);
        host.hideNetworkIcon();
        host.clearAddresses();
        ui->switch_2->setIcon(QIcon(ICON_PATH + "ON.png"));
        QCoreApplication::processEvents();
        if (self.isNull())
            return;
        repaint();
        // Turning the hotspot on records the other two connections as OFF; turning it off changes
        // only its own entry.
        switches->setHotsPotSwitch(QStringLiteral("ON"));
        switches->setWIFISwitch(QStringLiteral("OFF"));
        switches->setEthetnetSwitch(QStringLiteral("OFF"));
        if (instWLanHotspot != nullptr && wifi != nullptr) {
            WIFINAMESPACE::Wifi *controller = wifi;
            // The settle time keeps the next network job off the starting hotspot.
            controller->post([controller] {
                controller->wifiApStart();
                tessaro::scaledSleepMs(kApSettleMs);
            });
        }
    } else {
        hotspotOff = 1;
        host.setMode(NETWORK_MODE_NONE);
        host.hideNetworkIcon();
        host.clearAddresses();
        ui->switch_2->setIcon(QIcon(ICON_PATH + "OFF.png"));
        QCoreApplication::processEvents();
        if (self.isNull())
            return;
        repaint();
        switches->setHotsPotSwitch(QStringLiteral("OFF"));
        if (instWLanHotspot != nullptr && wifi != nullptr) {
            WIFINAMESPACE::Wifi *controller = wifi;
            controller->post([controller] { controller->wifiApStop(); });
        }
    }
}
