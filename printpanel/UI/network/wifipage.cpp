/*
 * Scans for Wi-Fi networks, lists them in pages and joins or forgets the one tapped. A scan runs
 * on scanThread, leaves its result under scanMutex and signals the GUI thread, which rebuilds
 * WIFIList. That list owns the rows; showWIFIList only points at those of the current page, so a
 * change to WIFIList must be followed by getShowList() and showList(). A timer separates single
 * taps, which join, from double taps, which forget. Radio commands are posted to the controller,
 * and connection reports that arrive during a scan wait until its rows are built.
 */
#include "UI/network/wifipage.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <memory>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/kit/keyboard.h"
#include "UI/network/networkhost.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "ui_wifipage.h"
#include "wifi/Wifi.h"

using namespace WIFINAMESPACE;

namespace {

const char kLog[] = "UI/wifipage";
// The header row is told apart from the networks by this text.
const char kHeaderText[] = "Choose a network";
const char kConnectedMark[] = "connected";
// Left margin, name, icon and right margin: 10 + 192 + 28 + 10 = 240 pixels.
const int kColumnWidths[] = {10, 192, 28, 10};
const int kHeaderRowHeight = 27;
const int kNetworkRowHeight = 40;

// Builds the icon's file name from the row: a level with the number 2 on a locked network gives
// WiFi_03_lock.png.
QString signalIcon(const WifiInfo *row)
{
    return QStringLiteral("WiFi_0%1%2.png")
        .arg(int(row->signalLevel()) + 1)
        .arg(row->locked() == WIFI_LOCKED ? QStringLiteral("_lock") : QString());
}

}  // namespace

WIFIPage *WIFIPage::instWIFIPage = nullptr;

WIFIPage::WIFIPage(QWidget *parent) : QDialog(parent), ui(new Ui::WIFIPage)
{
    qDebug() << kLog << "WIFIPage";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(0, 30);
    instWIFIPage = this;

    QTableWidget *table = ui->tableWidget;
    QPalette palette = table->palette();
    palette.setBrush(QPalette::Base, QBrush(QPixmap(ICON_PATH + "bg.png")));
    table->setPalette(palette);
    table->setColumnCount(4);
    // The header's own minimum follows its font, which in Arabic is wider than
    // the whole screen's share of the margin columns: the designed widths hold.
    table->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, kColumnWidths[c]);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setIconSize(QSize(24, 17));
    table->setRowCount(0);

    wifi = NetworkHost::instance().wifi;
    // The wait notice is made ahead and kept hidden; setWaitText() later only fills and shows it.
    if (OneLableDialog::instOneLableDialog == nullptr)
        (new OneLableDialog(QString(), nullptr))->hide();

    // In any other mode the page opens with just the switch, and the first scan starts when it is
    // turned on.
    if (NetworkHost::instance().mode() == NETWORK_MODE_WIFI) {
        wifiOff = 0;
        ui->label_2->hide();
        ui->switch_2->setIcon(QIcon(ICON_PATH + "ON.png"));
        // Started from the event loop, so the constructor has returned and the caller can show the
        // page before the wait notice appears.
        QTimer::singleShot(1, this, &WIFIPage::getInitWIFIList);
    } else {
        if (OneLableDialog::instOneLableDialog != nullptr)
            OneLableDialog::instOneLableDialog->hide();
        offLayout();
    }

    // A repeating timer: both ends of the tap window, timerOut() and the second tap, have to stop
    // it.
    clickTimer = new QTimer(this);
    clickTimer->setInterval(kTapWindowMs);
    connect(clickTimer, &QTimer::timeout, this, &WIFIPage::timerOut);
    connect(table, &QTableWidget::itemClicked, this, &WIFIPage::itemDoClicked);
    // Qt reports a second tap within its double-click time (400 ms) as a
    // double click and not as a click: it is the second tap all the same.
    connect(table, &QTableWidget::itemDoubleClicked, this, &WIFIPage::itemDoClicked);
    if (wifi != nullptr) {
        // Queued, so the handlers run in the GUI thread whichever thread sends the report.
        connect(wifi, &Wifi::sig_wificonnectSuccess, this, &WIFIPage::changeUIForWIFIConnected, Qt::QueuedConnection);
        connect(wifi, &Wifi::sig_wificonnectFailed, this, &WIFIPage::changeUIForWIFIConnectFailed,
                Qt::QueuedConnection);
    }
    // The signal is emitted on the scan thread; the queued connection is what moves the list
    // building to the GUI thread.
    connect(this, &WIFIPage::sig_hideOneLableDialog, this, &WIFIPage::hideOneLableDialog, Qt::QueuedConnection);
}

WIFIPage::~WIFIPage()
{
    qDebug() << kLog << "~WIFIPage";
    if (OneLableDialog::instOneLableDialog != nullptr) {
        OneLableDialog::instOneLableDialog->close();
        OneLableDialog::instOneLableDialog = nullptr;
    }
    // The scan thread hands its rows to this page; it ends before the page goes.
    if (scanThread.joinable())
        scanThread.join();
    // The rows are deleted once, through their owner. showWIFIList points at the same objects and
    // is only emptied.
    qDeleteAll(WIFIList);
    WIFIList.clear();
    showWIFIList.clear();
    delete ui;
    if (instWIFIPage == this)
        instWIFIPage = nullptr;
}

QStringList WIFIPage::shownSsids() const
{
    QStringList out;
    for (const WifiInfo *row : showWIFIList)
        out << row->ssid();
    return out;
}

bool WIFIPage::isHeader(const WifiInfo *row) const
{
    return row->ssid() == QLatin1String(kHeaderText);
}

int WIFIPage::headSize() const
{
    // A connected network stands above the header and makes two head rows. Without one, or with an
    // empty list, the count is 1.
    return (!WIFIList.isEmpty() && !isHeader(WIFIList.first())) ? 2 : 1;
}

void WIFIPage::setWaitText(const QString &text)
{
    if (OneLableDialog::instOneLableDialog == nullptr)
        new OneLableDialog(text, nullptr);
    else
        OneLableDialog::instOneLableDialog->setLabelText(text);
    // Depends on the OneLableDialog constructor having set the static pointer when no notice
    // existed.
    OneLableDialog::instOneLableDialog->show();
}

void WIFIPage::showNotice(const QString &title, const QString &text)
{
    // Reuses a notice that is already there, replacing only its text; the title is used for a new
    // dialog.
    if (OneButtonDialog::instOneButtonDialog != nullptr)
        OneButtonDialog::instOneButtonDialog->setLabelText(text);
    else
        new OneButtonDialog(title, text, QString(), nullptr);
    OneButtonDialog::instOneButtonDialog->show();
}

void WIFIPage::offLayout()
{
    // on_switch_2_pressed() reads this flag to decide whether the next press turns Wi-Fi on or
    // off.
    wifiOff = 1;
    ui->label_2->show();
    ui->tableWidget->setRowCount(0);
    ui->switch_2->setIcon(QIcon(ICON_PATH + "OFF.png"));
    // With the paging controls hidden the button moves to x 100; switching on puts it back at 196.
    ui->back->move(100, 250);
    ui->tableWidget->hide();
    ui->down->hide();
    ui->up->hide();
    ui->labelPage->hide();
}

// ---- Scanning ----

void WIFIPage::getInitWIFIList()
{
    qDebug() << kLog << "getInitWIFIList";
    if (instWIFIPage == nullptr)
        return;
    // Processing events below can close and delete the page, after which no member may be touched;
    // the guarded pointer tells.
    QPointer<WIFIPage> self(this);
    setWaitText(tr("Scanning…"));
    QCoreApplication::processEvents();
    if (self.isNull())
        return;
    // Set before the thread starts, so that a connection report arriving meanwhile is held back.
    scanning = true;
    startScanThread();
}

void WIFIPage::startScanThread()
{
    // Assigning to a std::thread that is still joinable terminates the program, so the previous
    // one is joined first.
    if (scanThread.joinable())
        scanThread.join();  // the last scan has handed over already
    try {
        scanThread = std::thread(initWiFiListPthread, this);
    } catch (const std::system_error &) {
        // No thread means no sig_hideOneLableDialog, so the flag and the notice have to be reset
        // here; otherwise later reports would be held back.
        scanning = false;
        qDebug() << kLog << "create initWiFIListPthread error";
        if (OneLableDialog::instOneLableDialog != nullptr)
            OneLableDialog::instOneLableDialog->hide();
    }
}

// Plain entry function for std::thread: it turns the untyped pointer back into the page. The
// return value is not used.
void *initWiFiListPthread(void *page)
{
    static_cast<WIFIPage *>(page)->startInitWiFiList();
    return nullptr;
}

void WIFIPage::startInitWiFiList()
{
    // Runs on the scan thread: only the controller and the hand-over members.
    std::list<wifi_ap_t> aps;
    QString current;
    if (wifi != nullptr) {
        wifi->scan(aps);
        current = wifi->getCurConnect().trimmed();
    }
    {
        // The lock covers the two copies and not the scan itself, so it is held only briefly.
        std::lock_guard<std::mutex> l(scanMutex);
        scannedAps = aps;
        scannedConnected = current;
    }
    // Emitted without a controller too: an empty result still ends the scan and takes the notice
    // down.
    emit sig_hideOneLableDialog();
}

// Rebuilds WIFIList from the last scan: the connected network, the header, then the others in scan
// order. Networks A, B, C with B connected give B, header, A, C. The old rows are freed here, so
// the caller has to run getShowList() and showList() afterwards.
void WIFIPage::getWIFIList()
{
    qDebug() << kLog << "getWIFIList" << connectedSsid;
    qDeleteAll(WIFIList);
    WIFIList.clear();
    showWIFIList.clear();
    WIFIList.append(new WifiInfo(QLatin1String(kHeaderText), WIFI_UNLOCKED, WIFI_LEVEL_0));
    for (const wifi_ap_t &ap : apList) {
        WifiInfo *row = rowFromScan(ap);
        if (!connectedSsid.isEmpty() && row->ssid() == connectedSsid) {
            row->setConnect(QLatin1String(kConnectedMark));
            WIFIList.insert(0, row);
        } else {
            WIFIList.append(row);
        }
    }
}

// Ends a scan in the GUI thread. It takes over the result, rebuilds the rows, shows the current
// page again, and only then applies a connection report that came in during the scan.
void WIFIPage::hideOneLableDialog()
{
    {
        std::lock_guard<std::mutex> l(scanMutex);
        apList = scannedAps;
        connectedSsid = scannedConnected;
    }
    getWIFIList();
    scanning = false;
    // The new scan may have found fewer networks, and the page shown before may no longer exist.
    curPage = qMin(curPage, lastPage());
    getShowList(curPage);
    showList();
    if (OneLableDialog::instOneLableDialog != nullptr)
        OneLableDialog::instOneLableDialog->hide();
    QCoreApplication::processEvents();
    if (hasPendingConnected && instWIFIPage == this) {
        // scanning is false by now, so the call below applies the report and does not store it
        // again.
        hasPendingConnected = false;
        changeUIForWIFIConnected(pendingConnected);
    }
}

// Number of the last page, counted from 0. Nine networks under a lone header fill pages of four:
// (9 - 1) / 4 = 2. With no networks it is 0.
int WIFIPage::lastPage() const
{
    const int h = headSize();
    // One head row leaves room for four networks and two leave room for three, so a page has at
    // most five rows.
    const int m = h == 1 ? 4 : 3;
    const int n = WIFIList.size() - h;
    return n > 0 ? (n - 1) / m : 0;
}

// ---- Paging and the table ----

void WIFIPage::getShowList(int page)
{
    qDebug() << kLog << "getShowList";
    // Drops a tap whose window is still open: itemClicked() does nothing once the list has
    // changed.
    listChanged = true;
    clickedItem = nullptr;
    showWIFIList.clear();
    if (WIFIList.isEmpty()) {
        wifiCount = 0;
        itemCountPerPage = 4;
        setArrows(page);
        return;
    }
    const int h = headSize();
    for (int i = 0; i < h && i < WIFIList.size(); ++i)
        showWIFIList.append(WIFIList.at(i));
    itemCountPerPage = h == 1 ? 4 : 3;
    wifiCount = WIFIList.size() - h;
    qDebug() << kLog << "getShowList" << " WIFI item count per page: " << itemCountPerPage;
    const int m = itemCountPerPage;
    // Copies the page's share of the networks. With two head rows, three per page and six
    // networks, page 1 takes records 5, 6 and 7.
    for (int j = 0; j < m && page * m + j < wifiCount; ++j)
        showWIFIList.append(WIFIList.at(h + page * m + j));
    setArrows(page);
}

void WIFIPage::setArrows(int page)
{
    ui->up->setEnabled(page > 0);
    // Down works while networks remain beyond this page. For nine networks, four per page, page 1
    // compares 4 < 5 and enables it, page 2 compares 4 < 1 and does not.
    ui->down->setEnabled(itemCountPerPage < wifiCount - page * itemCountPerPage);
}

void WIFIPage::showList()
{
    qDebug() << kLog << "showList" << "size=" << showWIFIList.size();
    // clearContents() deletes the table's items, so a remembered one must be forgotten first.
    clickedItem = nullptr;
    listChanged = true;
    QTableWidget *table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(showWIFIList.size());
    for (int i = 0; i < showWIFIList.size(); ++i) {
        const WifiInfo *row = showWIFIList.at(i);
        table->setItem(i, 0, new QTableWidgetItem(QStringLiteral(" ")));
        if (isHeader(row)) {
            table->setItem(i, 1, new QTableWidgetItem(tr("Choose a network")));
            table->setItem(i, 2, new QTableWidgetItem(QStringLiteral(" ")));
            table->setItem(i, 3, new QTableWidgetItem(QStringLiteral(" ")));
            for (int c = 0; c < 4; ++c) {
                QTableWidgetItem *item = table->item(i, c);
                // The header row is a label inside the table: shaded, and neither enabled nor
                // selectable.
                item->setBackground(QColor(240, 240, 247));
                item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            }
            table->setRowHeight(i, kHeaderRowHeight);
            continue;
        }
        table->setRowHeight(i, kNetworkRowHeight);
        table->setItem(i, 1, new QTableWidgetItem(row->ssid()));
        auto *icon = new QTableWidgetItem();
        // The mark counts only in the first row, where a connected network is placed; its OK icon
        // replaces the signal icon.
        const bool connectedRow = i == 0 && row->connect() == QLatin1String(kConnectedMark);
        icon->setIcon(QIcon(ICON_PATH + (connectedRow ? QStringLiteral("OK.png") : signalIcon(row))));
        icon->setData(Qt::UserRole, connectedRow ? QStringLiteral("OK.png") : signalIcon(row));
        table->setItem(i, 2, icon);
        table->setItem(i, 3, new QTableWidgetItem());
    }
    // curPage counts from 0 and the label from 1, so the first page of three reads 1/3.
    ui->labelPage->setText(QStringLiteral("%1/%2").arg(curPage + 1).arg(pageCount()));
}

void WIFIPage::on_up_pressed()
{
    if (!acceptGuardedPress())
        return;
    if (curPage <= 0)
        return;
    --curPage;
    getShowList(curPage);
    showList();
}

void WIFIPage::on_down_pressed()
{
    if (!acceptGuardedPress())
        return;
    // The division gives the last page. With no networks (0 - 1) / 4 truncates to 0, so the press
    // is ignored then as well.
    if (curPage >= (wifiCount - 1) / itemCountPerPage)
        return;
    ++curPage;
    getShowList(curPage);
    showList();
}

// ---- Taps ----

void WIFIPage::itemDoClicked(QTableWidgetItem *item)
{
    if (item == nullptr || item->row() >= showWIFIList.size() || isHeader(showWIFIList.at(item->row())))
        return;
    // The first tap is only remembered. If the timer runs out it becomes a single tap in
    // timerOut(); a second tap before that is handled further down.
    if (!clickPending) {
        if (clickedItem != nullptr)
            return;
        clickedItem = item;
        clickPending = true;
        // Set to true again by each rebuild of the list, which tells itemClicked() that the
        // remembered item is out of date.
        listChanged = false;
        clickTimer->start();
        return;
    }
    // The timer is stopped here, so nothing is left for it to end: the tap
    // window is over (a flag left set would swallow the next single tap and
    // keep its item, after which no first tap was taken).
    clickPending = false;
    doubleClicked = false;
    clickTimer->stop();
    clickedItem = nullptr;
    const WifiInfo *row = showWIFIList.at(item->row());
    // Only the connected network can be forgotten; a double tap on another row ends here.
    if (connectedSsid.isEmpty() || row->ssid() != connectedSsid)
        return;
    // The row number is kept, not the item: exec() runs an event loop in which the table can be
    // rebuilt and its items deleted, or the page itself closed.
    const int tappedRow = item->row();
    QPointer<WIFIPage> self(this);
    auto *confirm = new TwoButtonDialog(tr("Forget SSID"), tr("Forget SSID") + QLatin1Char('\n') + row->ssid(),
                                        QString(), QString(), nullptr);
    clickPending = false;
    doubleClicked = false;
    const int answer = confirm->exec();
    if (self.isNull() || answer != QDialog::Accepted)
        return;
    // Looked up afresh after the dialog; it is null if the table no longer has that row.
    if (QTableWidgetItem *again = ui->tableWidget->item(tappedRow, 1))
        itemDoubleClicked(again);
}

void WIFIPage::timerOut()
{
    clickPending = false;
    clickTimer->stop();
    if (doubleClicked) {
        doubleClicked = false;
        clickedItem = nullptr;
        return;
    }
    // The remembered item is cleared only after the call, because itemClicked() tests it too.
    itemClicked(clickedItem);
    clickedItem = nullptr;
}

// Carries out a single tap. The tests run in order: already connected, unusable name, WEP, open
// network; what remains needs a key and opens the keyboard.
void WIFIPage::itemClicked(QTableWidgetItem *item)
{
    if (listChanged || clickedItem == nullptr || item == nullptr || item->row() >= showWIFIList.size())
        return;
    const WifiInfo *row = showWIFIList.at(item->row());
    qDebug() << kLog << "itemClicked" << "showWIFIList.at(item->row())->ssid()=" << row->ssid();
    // Kept in members because the key arrives later, when this row may have been freed by another
    // scan.
    selectedSsid = row->ssid();
    selectedEncryption = encryptionWord(row->wifiMgmt());
    if (!connectedSsid.isEmpty() && selectedSsid == connectedSsid) {
        const QString ip = NetworkHost::instance().stationAddress();
        const QString address = ip.isEmpty() ? tr("Please retry") : ip + QLatin1Char(':') + QString::number(kLanPort);
        showNotice(tr("SSID has been connected"), tr("SSID has been connected") + QStringLiteral("\n\n") + address);
    } else if (hasControlCharacters(selectedSsid)) {
        // A name from the air is checked like a typed one before it is configured.
        showNotice(tr("Invalid characters"), tr("Line ends and other control\ncharacters cannot be used"));
    } else if (row->wifiMgmt() == KEY_MGMT_WEP) {
        showNotice(tr("Connection failed"), tr("WEP networks cannot\nbe joined"));
    } else if (row->locked() == WIFI_UNLOCKED) {
        // An open network needs no keyboard and is joined at once, with an empty key.
        join(selectedSsid, QString(), QStringLiteral("none"));
    } else if (Keyboard::instKeyboard == nullptr) {
        auto *keyboard = new Keyboard(true, QString(), nullptr);
        Keyboard::instKeyboard = keyboard;
        connect(keyboard, &Keyboard::sendData, this, &WIFIPage::receiveData);
        keyboard->show();
    }
    clickedItem = nullptr;
    listChanged = true;
}

void WIFIPage::itemDoubleClicked(QTableWidgetItem *item)
{
    if (instWIFIPage == nullptr || item == nullptr || item->row() >= showWIFIList.size())
        return;
    const int r = item->row();
    qDebug() << kLog << "itemDoubleClicked" << "row=" << r;
    // On page 1 with two head rows and three networks per page, row 3 gives record 3 + 1 * 3 = 6;
    // rows 0 and 1 are the same records on each page.
    const int h = headSize();
    // Head rows stand first on every page; a network row r of page p is record r + p*m.
    const int index = r < h ? r : r + curPage * itemCountPerPage;
    if (index >= WIFIList.size())
        return;
    WifiInfo *record = WIFIList.takeAt(index);
    const QString ssid = record->ssid();
    delete record;
    // This list still points at the deleted record, so it is emptied before anything reads it.
    showWIFIList.clear();
    if (wifi != nullptr) {
        Wifi *controller = wifi;
        // The job holds its own copy of the controller pointer and does not touch the page, which
        // may be gone when it runs.
        controller->post([controller] { controller->removeSsid(QString(), QString()); });
    }
    curPage = 0;
    getShowList(0);
    showList();
    // While the name stays set, a tap on a row with that name is answered as already connected.
    if (connectedSsid == ssid)
        connectedSsid.clear();
}

// ---- Keys ----

void WIFIPage::receiveData(QString text)
{
    qDebug() << kLog << "receiveData";
    receivedText = text;
    // Handled a moment later from the event loop, after the keyboard's signal has returned.
    QTimer::singleShot(10, this, &WIFIPage::handleReceiveData);
}

void WIFIPage::handleReceiveData()
{
    qDebug() << kLog << "handleReceiveData";
    if (instWIFIPage == nullptr)
        return;
    const QString key = receivedText;
    // Emptied at once, so the member does not hold on to the key after this call.
    receivedText.clear();
    if (key.isEmpty())
        return;
    if (hasControlCharacters(key)) {
        showNotice(tr("Invalid characters"), tr("Line ends and other control\ncharacters cannot be used"));
        return;
    }
    if (key.size() < kKeyMinChars) {
        showNotice(tr("Password is too short"), tr("Password is\n less than 8 characters"));
        return;
    }
    // Until a report arrives no network counts as connected, so the earlier one can be tapped and
    // joined again.
    connectedSsid.clear();
    join(selectedSsid, key, selectedEncryption);
}

void WIFIPage::join(const QString &ssid, const QString &key, const QString &encryption)
{
    // The notice first, for every join; the tools then run on the
    // controller's worker and the outcome comes back by queued report.
    changeUIForWIFIConnecting();
    if (wifi == nullptr)
        return;
    Wifi *controller = wifi;
    // Converted here, so the job carries its own copies and reads nothing from the page.
    const std::string s = ssid.toUtf8().toStdString(), k = key.toUtf8().toStdString(),
                      e = encryption.toUtf8().toStdString();
    // Shared by the job, which writes it, and the follow-up, which reads it, as both outlive this
    // call.
    auto result = std::make_shared<int>(0);
    controller->post(
        [controller, s, k, e, result] {
            controller->wifiStaStart();
            *result = controller->wifiConnect(s, k, e);
        },
        this,
        [this, ssid, result] {
            // No watch was started (the values were refused): say so now.
            if (*result < 0)
                changeUIForWIFIConnectFailed(ssid);
        });
}

// ---- Connection reports ----

void WIFIPage::changeUIForWIFIConnecting()
{
    qDebug() << kLog << "changeUIForWIFIConnecting";
    setWaitText(tr("Connecting..."));
    // Blocks taps while a join is under way; both the success and the failure report enable the
    // table again.
    ui->tableWidget->setEnabled(false);
}

void WIFIPage::changeUIForWIFIConnected(QString ssid)
{
    qDebug() << kLog << "changeUIForWIFIConnected" << "ssid=" << ssid;
    // A report applied during a scan would be lost, since hideOneLableDialog() replaces both the
    // rows and connectedSsid.
    if (scanning) {
        // Applied once the running scan's rows are built.
        pendingConnected = ssid;
        hasPendingConnected = true;
        return;
    }
    listChanged = true;
    clickedItem = nullptr;
    connectedSsid = ssid;
    if (OneLableDialog::instOneLableDialog != nullptr)
        OneLableDialog::instOneLableDialog->hide();
    ui->tableWidget->setEnabled(true);
    // With no rows there is nothing to reorder; just the name and the first page are kept.
    if (WIFIList.isEmpty()) {
        qDebug() << kLog << "changeUIForWIFIConnected" << "list . len:" << WIFIList.size();
        curPage = 0;
        return;
    }
    // Another network held the top row: swapping it with the header puts the header first again.
    // B, header, A, C with A newly connected becomes header, B, A, C, and the loop below then
    // makes it A, header, B, C.
    if (!isHeader(WIFIList.first()) && WIFIList.first()->ssid() != ssid)
        WIFIList.move(0, 1);
    for (int i = 1; i < WIFIList.size(); ++i) {
        if (WIFIList.at(i)->ssid() == ssid) {
            WIFIList.move(i, 0);
            break;
        }
    }
    // Marks are set afresh on all rows. If the connected network is not in the list, the header
    // stays first and no row is marked.
    for (int i = 0; i < WIFIList.size(); ++i)
        WIFIList.at(i)->setConnect(i == 0 && !isHeader(WIFIList.at(0)) ? QLatin1String(kConnectedMark) : QString());
    curPage = 0;
    getShowList(0);
    showList();
}

void WIFIPage::changeUIForWIFIConnectFailed(QString ssid)
{
    qDebug() << kLog << "changeUIForWIFIConnectFailed" << "ssid=" << ssid;
    // The rows and their order stay as they were; the user can pick again straight away.
    if (OneLableDialog::instOneLableDialog != nullptr)
        OneLableDialog::instOneLableDialog->hide();
    ui->tableWidget->setEnabled(true);
    showNotice(tr("Connection failed"), tr("This connection failed"));
}

// ---- Switch and back ----

void WIFIPage::on_button_pressed()
{
    if (instWIFIPage != nullptr)
        on_switch_2_pressed();
}

void WIFIPage::on_switch_2_pressed()
{
    qDebug() << kLog << "on_switch_2_pressed";
    // Forgets a tap made just before the switch, which would otherwise fire on the changed page.
    clickTimer->stop();
    clickPending = false;
    clickedItem = nullptr;
    if (!acceptGuardedPress() || instWIFIPage == nullptr)
        return;
    QPointer<WIFIPage> self(this);
    const NetworkHost &host = NetworkHost::instance();
    auto *switches = FILESNAMESPACE::WIFISwitchFile();
    if (wifiOff == 0) {
        // Mode, icon, addresses and the stored switch change at once; the radio itself is stopped
        // later by the posted job.
        host.setMode(NETWORK_MODE_NONE);
        host.hideNetworkIcon();
        host.clearAddresses();
        switches->setWIFISwitch(QStringLiteral("OFF"));
        offLayout();
        if (wifi != nullptr) {
            Wifi *controller = wifi;
            controller->post([controller] { controller->wifiStaStop(); });
        }
        return;
    }
    wifiOff = 0;
    host.setMode(NETWORK_MODE_WIFI);
    host.hideNetworkIcon();
    host.clearAddresses();
    switches->setWIFISwitch(QStringLiteral("ON"));
    switches->setHotsPotSwitch(QStringLiteral("OFF"));
    switches->setEthetnetSwitch(QStringLiteral("OFF"));
    ui->label_2->hide();
    ui->switch_2->setIcon(QIcon(ICON_PATH + "ON.png"));
    ui->tableWidget->setRowCount(0);
    ui->back->move(196, 250);
    ui->tableWidget->show();
    ui->down->show();
    ui->up->show();
    ui->labelPage->show();
    // Called here to lock the table; its text is replaced by the scanning one on the next line.
    changeUIForWIFIConnecting();
    setWaitText(tr("Scanning…"));
    QCoreApplication::processEvents();
    repaint();
    if (self.isNull())
        return;
    // Covers the settling time as well, so a connection report that comes before the scan waits
    // for the rows.
    scanning = true;
    // The radio needs a while in station mode before a scan finds the networks.
    auto settleThenScan = [this] {
        // Bound to the page, so the scan is not started if the page is destroyed during the wait.
        QTimer::singleShot(int(tessaro::scaledMs(kStationSettleMs)), this, [this] {
            ui->tableWidget->setEnabled(true);
            curPage = 0;
            startScanThread();
        });
    };
    // Without a controller the same path still runs: the scan returns nothing and its end removes
    // the notice.
    if (wifi == nullptr) {
        settleThenScan();
        return;
    }
    Wifi *controller = wifi;
    // The settling time is counted from the end of wifiStaStart(), not from the press.
    controller->post([controller] { controller->wifiStaStart(); }, this, settleThenScan);
}

void WIFIPage::on_back_pressed()
{
    if (instWIFIPage == nullptr || !acceptGuardedPress())
        return;
    // Closing deletes the page, and the destructor waits for a running scan to finish first.
    close();
}
