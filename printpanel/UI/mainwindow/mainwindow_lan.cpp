// The main window's side of the slicer's LAN link: the command server and its
// listener, the upload dialog, and the remote print entry that the slicer and
// the clouds share.
#include "UI/mainwindow/mainwindow.h"

#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/sendfiledialog.h"
#include "Dialog/twobuttondialog.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/screenstate.h"
#include "UI/printing/showtfcard.h"
#include "src/NetworkServer.h"
#include "wifiDevice/lanhost.h"
#include "wifiDevice/serverlistener.h"

#include <QtCore/QDebug>
#include <QtWidgets/QApplication>
#include <arpa/inet.h>
#include <cstring>

namespace {
constexpr const char *kSource = "UI/mainwindow";

template <class Page>
void closePage(Page *&page)
{
    if (page != nullptr) {
        page->close();
        page = nullptr;
    }
}
}  // namespace

std::vector<std::function<void()>> MainWindow::pageClosers;

void MainWindow::PlimmPrintDeviceInit()
{
    char address[INET_ADDRSTRLEN] = {};
    in_addr any{};
    any.s_addr = htonl(INADDR_ANY);
    ::inet_ntop(AF_INET, &any, address, sizeof address);
    qCritical() << kSource << QString::asprintf("ip = %s\n", address);
    networkServer = new ztsdk::NetworkServer(address, kLanPort, false);
    serverListener = new ServerListener();
    wireLanHost();
    connect(serverListener, &ServerListener::sig_dialogClose, this, &MainWindow::dialogClose);
    connect(serverListener, &ServerListener::sig_fileTransferProcessUpdated, this, &MainWindow::dialogUpdateProcess);
    connect(serverListener, &ServerListener::sig_dialogShow, this, &MainWindow::dialogShow);
    connect(serverListener, &ServerListener::sig_dialogOneButtonShow, this, &MainWindow::dialogOneButtonShow);
    connect(serverListener, &ServerListener::sig_startprint, this, &MainWindow::slot_ThreadM23);
    connect(serverListener, &ServerListener::sig_M601, this, &MainWindow::slot_connected);
    connect(serverListener, &ServerListener::sig_M602, this, &MainWindow::slot_disconnected);
    // The print page's and the internal list's own ends of the link: they
    // reach a page only while it exists.
    connect(serverListener, &ServerListener::sig_printresume, this, [] {
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->printContinue();
    });
    connect(serverListener, &ServerListener::sig_printpause, this, [] {
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->printPause();
    });
    connect(serverListener, &ServerListener::sig_printcancel, this, [] {
        if (BuildPrint::instBuildPrint != nullptr)
            BuildPrint::instBuildPrint->printStop();
    });
    connect(serverListener, &ServerListener::sig_showMemoryList, this, [] {
        if (ShowTFCard::instShowTFCard != nullptr)
            ShowTFCard::instShowTFCard->showMemoryList();
    });
    // Discovery follows the printer's address (the status tick's seam).
    connect(this, &MainWindow::sig_addressChanged, this,
            [this](const QString &interfaceName) { serverListener->reconnectedMultiCase(interfaceName.toStdString()); });
    networkServer->setListener(serverListener);
    // Listening starts once the listener is in place: a slicer that connects
    // at once would otherwise have its first command dropped unanswered.
    if (const int result = networkServer->start(); result != 0) {
        qCritical() << kSource << "start network server fail!\n";
        // The server's own line goes to standard error, which the printer does
        // not keep: the log says which port and why ("Address already in use").
        qCritical() << kSource << "LAN port" << kLanPort << "not listening:" << std::strerror(-result);
    }
}

void MainWindow::wireLanHost()
{
    LanHost *host = LanHost::instance();
    // The LAN threads read what the GUI thread published, never a page or a member of this window.
    host->printing = [] { return screenstate::current().printPageOpen; };
    host->printFilePath = [] { return screenstate::current().printFilePath; };
    host->nozzleTemp = [this] { return getCurrentExtruderTemp(); };
    host->nozzleTarget = [this] { return getTargetExtruderTemp(); };
    host->platformTemp = [this] { return getCurrentPlatformTemp(); };
    host->platformTarget = [this] { return getTargetPlatformTemp(); };
    host->progress = [this] { return getPrintProgressValue(); };
    host->machineStatus = [this] { return machineStatus.load(); };
    host->moveMode = [this] { return moveMode.load(); };
    host->endstopText = [] { return screenstate::current().endstopText; };
    host->filamentPresent = [this] { return filamentCheckStatu(); };
}

void MainWindow::stopLanLink()
{
    // The server's threads call the listener: they end first.
    if (networkServer != nullptr)
        networkServer->stop();
    *LanHost::instance() = LanHost();
    delete networkServer;
    networkServer = nullptr;
    delete serverListener;
    serverListener = nullptr;
}

void MainWindow::slot_ThreadM23(QString filePathName)
{
    qCritical() << kSource << "slot_ThreadM23" << filePathName;
    if (machineStatus != 0)
        return;  // a print, a service page or homing runs
    // Only a regular file inside the internal storage, links resolved.
    const QString path = printjob::acceptedRemotePrintPath(filePathName);
    if (path.isEmpty()) {
        qWarning() << kSource << "slot_ThreadM23" << "refused:" << filePathName;
        return;
    }
    machineStatus = 3;
    clearAgoState();
    if (BuildPrint::instBuildPrint != nullptr)
        return;
    BuildPrint::open(path);
}

void MainWindow::clearAgoState()
{
    closePage(NoButtonDialog::instNoButtonDialog);
    closePage(OneButtonDialog::instOneButtonDialog);
    closePage(ProgressDialog::instProgressDialog);
    closePage(TwoButtonDialog::instTwoButtonDialog);
    // Then the pages start-up lists, in its order (the homing and status pages among them).
    for (const std::function<void()> &close : pageClosers)
        close();
}

void MainWindow::slot_connected() { machineConnectState = 0; }

void MainWindow::slot_disconnected()
{
    machineConnectState = 1;
    dialogClose();
}

void MainWindow::dialogOneButtonShow(QString title, QString text)
{
    OneButtonDialog *dialog = OneButtonDialog::instOneButtonDialog;
    if (dialog != nullptr) {
        dialog->setLabelText(text);
    } else {
        dialog = new OneButtonDialog(title, text, QString(), nullptr);
        OneButtonDialog::instOneButtonDialog = dialog;
    }
    dialog->show();
    QCoreApplication::processEvents();
}

void MainWindow::dialogShow(QString text)
{
    if (sendFileDialog != nullptr) {
        sendFileDialog->close();
        sendFileDialog = nullptr;
        return;
    }
    sendFileDialog = new SendFileDialog(text, nullptr);
    sendFileDialog->show();
    QCoreApplication::processEvents();
}

void MainWindow::dialogUpdateProcess(int process)
{
    if (sendFileDialog == nullptr)
        return;
    sendFileDialog->setLabelText(tr("Send the file: ") + QString::number(process) + QLatin1Char('%'));
    sendFileDialog->repaint();
}

void MainWindow::dialogClose()
{
    if (sendFileDialog == nullptr)
        return;
    sendFileDialog->close();
    sendFileDialog = nullptr;
}
