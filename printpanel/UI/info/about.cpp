// The about pages.
#include "UI/info/about.h"

#include "Execute/executegetserialobject.h"
#include "Files/settingsfiles.h"
#include "UI/info/infohost.h"
#include "UI/info/licenses.h"
#include "UI/main/startup.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "serial/boardprotocol.h"
#include "serial/serial.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"
#include "ui_about.h"

#include <QtCore/QDebug>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>

namespace {
constexpr const char *kSource = "UI/about";
// Must match the number of panels listed in displayWhichPage(); the page label and the limits of
// both arrows are derived from it.
constexpr int kPageCount = 4;

QString packageFolder(const char *package)
{
    return QString::fromStdString(tessaro::rootPath("/opt/PROGRAM/")) + QLatin1String(package);
}

// The channel answers a failed exchange with a text of its own; it is no version.
bool isLinkFailure(const QString &reply)
{
    // An empty reply counts as a failure too. The read failure text is compared with both sides
    // trimmed, so line ends around it do not matter.
    const QString failed = QString::fromLatin1(Serial::READ_FAILED_TEXT).trimmed();
    return reply.isEmpty() || reply == SerialObject::failureText(SerialObject::LinkResult::NoReply) ||
           reply.trimmed() == failed;
}

// A null pressed picture leaves out the pressed rule, which is what a disabled arrow needs.
QString arrowStyle(const char *picture, const char *pressed)
{
    QString style = QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1%2);}")
                        .arg(ICON_PATH, QLatin1String(picture));
    if (pressed != nullptr)
        style += QStringLiteral("\nQToolButton:pressed{background-image: url(%1%2);}").arg(ICON_PATH, QLatin1String(pressed));
    return style;
}
}  // namespace

About *About::instAbout = nullptr;

About::About(QWidget *parent) : QDialog(parent), ui(new Ui::About)
{
    qCritical() << kSource << "About";
    ui->setupUi(this);
    // Closing the page deletes it, so it must be created with new and not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    // All four panels lie on the same spot; displayWhichPage() keeps one of them visible.
    for (QWidget *panel : {ui->aboutOnePageWidget, ui->aboutTwoPageWidget, ui->aboutThreePageWidget,
                           ui->aboutFourPageWidget})
        panel->move(0, 0);
    resize(240, 290);
    if (ExecuteGetSerialObject() != nullptr)
        serialObject = ExecuteGetSerialObject()->serial();
    initView();
    displayWhichPage();

    // The signal comes from the status thread, but its slot changes widgets. The queued connection
    // moves the call to the GUI thread.
    connect(this, &About::sig_updateWIFIStatus, this, &About::showWIFIStatus, Qt::QueuedConnection);
    try {
        statusThread = std::thread(&About::statusLoop, this);
    } catch (const std::system_error &) {
        // The page stays usable without the thread; only the network fields are not refreshed.
        qCritical() << kSource << "About" << "create update wifi status pthread error.";
    }
}

About::~About()
{
    qCritical() << kSource << "~About";
    // The thread emits signals of this object, so it must have ended before the members and the
    // form go. The flag is set under the mutex so that the wake-up cannot slip in between the
    // thread's check and its wait.
    if (statusThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(statusMutex);
            statusStop = true;
        }
        statusWake.notify_all();
        statusThread.join();
    }
    if (instAbout == this)
        instAbout = nullptr;
    delete ui;
}

QString About::controlVersionFromReply(const QString &reply)
{
    return boardprotocol::readControlVersion(reply);
}

// Sorts out failures before parsing, so an error text is never shown as a version.
QString About::controlVersionText(const QString &reply)
{
    return isLinkFailure(reply) ? tr("Unknown") : controlVersionFromReply(reply);
}

QString About::usageText(int totalMinutes)
{
    // Whole hours only, rounded down: 125 minutes count as 2 and 59 as 0.
    return QString::number(totalMinutes / 60) + QLatin1Char(' ') + tr(" hours");
}

void About::initView()
{
    // The first page has nothing above it, so the up arrow starts disabled.
    setArrow(true, false);
    currentPage = 0;
    ui->labelSerialNo->setText(FILESNAMESPACE::SerialNoFile()->getSerialNo().trimmed());
    ui->labelRegisterCode->setText(FILESNAMESPACE::RegistrationCodeSaveFile()->getRegistrationCode().trimmed());
    ui->labelPolarSerialNo->setText(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSerialNo().trimmed());
    InfoHost *host = InfoHost::instance();
    ui->labelKernelVersion->setText(host->getLatestVersion(packageFolder("kernel/")));
    ui->labelLibraryVersion->setText(host->getLatestVersion(packageFolder("library/")));
    // Only the part before the first space is shown; "1.2 beta" would appear as "1.2".
    ui->labelSoftwareVersion->setText(
        QString::fromLatin1(kFirmwareVersionText).split(QLatin1Char(' ')).first().trimmed());
    ui->labelUsageCounter->setText(usageText(FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes()));
    const QFontMetrics metrics(QApplication::font());
    ui->labelPrinterName->setTextFormat(Qt::PlainText);  // named over the LAN
    // A name wider than the label is cut and ends in an ellipsis.
    ui->labelPrinterName->setText(metrics.elidedText(FILESNAMESPACE::SerialNoFile()->getPrintName().trimmed(),
                                                     Qt::ElideRight, ui->labelPrinterName->width()));
    ui->labelMachineType->setText(QStringLiteral("Tessaro 3"));
    ui->labelBuildVolume->setText(QStringLiteral("150 X 150 X 150"));
    askControlVersion();
}

void About::askControlVersion()
{
    // A silent board takes seconds to fail: the link asks, so the page opens
    // at once and the field fills when the answer comes.
    if (serialObject == nullptr) {
        // An empty reply counts as a failed exchange, so the field shows "Unknown" when there is
        // no serial channel.
        showControlVersion(QString());
        return;
    }
    BoardLink::instance()->check(QStringLiteral("M901"), this,
                                 [this](const BoardReply &reply) { showControlVersion(reply.text); });
}

void About::showControlVersion(const QString &reply)
{
    qCritical() << kSource << "M901" << reply;
    ui->labelControlVersion->setText(controlVersionText(reply));
}

// The enabled state and the picture are changed together, since the style sheet gives the disabled
// look through its own image.
void About::setArrow(bool up, bool enabled)
{
    QToolButton *button = up ? ui->up : ui->down;
    button->setEnabled(enabled);
    if (up)
        button->setStyleSheet(enabled ? arrowStyle("Previous.png", "Previous_c.png") : arrowStyle("Previous_d.png", nullptr));
    else
        button->setStyleSheet(enabled ? arrowStyle("Next.png", "Next_c.png") : arrowStyle("Next_d.png", nullptr));
}

void About::displayWhichPage()
{
    QWidget *panels[kPageCount] = {ui->aboutOnePageWidget, ui->aboutTwoPageWidget, ui->aboutThreePageWidget,
                                   ui->aboutFourPageWidget};
    if (currentPage < 0 || currentPage >= kPageCount)
        return;
    for (int i = 0; i < kPageCount; ++i)
        panels[i]->setVisible(i == currentPage);
}

void About::on_down_pressed()
{
    // The slot keeps the page in range by itself and does not depend on the arrow being disabled.
    if (currentPage >= kPageCount - 1)
        return;
    ++currentPage;
    setArrow(true, true);
    // Going from the third page to the last makes currentPage 3, and 3 < 3 is false, so down is
    // disabled while the label reads 4/4.
    setArrow(false, currentPage < kPageCount - 1);
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount));
    displayWhichPage();
}

void About::on_up_pressed()
{
    if (currentPage <= 0)
        return;
    --currentPage;
    // Mirrors on_down_pressed(): reaching page 0 disables up, and down is enabled because a later
    // page now exists.
    setArrow(true, currentPage > 0);
    setArrow(false, true);
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount));
    displayWhichPage();
}

// Runs in the GUI thread on each signal of statusLoop(). If the host reports a connection but
// neither interface has an address, the fields keep their previous text.
void About::showWIFIStatus()
{
    InfoHost *host = InfoHost::instance();
    const QString port = QLatin1String(kLanPort);
    if (!host->isNetworkConnected()) {
        ui->labelIpAddress->setText(tr("No network"));
        ui->labelMACAddress_1->setText(tr("Ethernet MAC:"));
        // Without a connection the wired address is still shown, so the printer can be identified
        // before it is online.
        ui->labelMACAddress->setText(host->getMac("eth0"));
        return;
    }
    const QString wifiIp = host->getWifiIp();
    const QString ethernetIp = host->getEthernetIp();
    if (!wifiIp.isEmpty()) {
        ui->labelIpAddress->setText(wifiIp + QLatin1Char(':') + port);
        ui->labelMACAddress_1->setText(tr("WiFi MAC:"));
        ui->labelMACAddress->setText(host->getMac("apcli0"));
    }
    // Ethernet wins when both interfaces have an address.
    if (!ethernetIp.isEmpty()) {
        ui->labelIpAddress->setText(ethernetIp + QLatin1Char(':') + port);
        ui->labelMACAddress_1->setText(tr("Ethernet MAC:"));
        ui->labelMACAddress->setText(host->getMac("eth0"));
    }
}

void About::statusLoop()
{
    std::unique_lock<std::mutex> lock(statusMutex);
    while (!statusStop) {
        // The lock is released while emitting, so the destructor can set the stop flag without
        // waiting for it. The first signal goes out before any wait, which fills the fields soon
        // after opening.
        lock.unlock();
        emit sig_updateWIFIStatus();
        lock.lock();
        // The wait ends after the refresh time or as soon as the destructor sets the flag. The
        // predicate keeps a spurious wake-up from causing an early refresh.
        statusWake.wait_for(lock, std::chrono::milliseconds(tessaro::scaledMs(kRefreshMs)), [this] { return statusStop; });
    }
}

void About::on_licenses_clicked()
{
    qCritical() << kSource << "on_licenses_clicked";
    // One licence page at a time: while the pointer is set, another click does nothing.
    if (Licenses::instLicenses != nullptr)
        return;
    auto *page = new Licenses();
    Licenses::instLicenses = page;
    page->show();
}

void About::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed";
    close();
}
