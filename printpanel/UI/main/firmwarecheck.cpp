// The board check of start-up and the firmware repair launch.
#include "UI/main/firmwarecheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Execute/executegetserialobject.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "gpio/gpio.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "platform/version.h"

const char kRepairRefusedText[] = "There was a problem\nwith the firmware update.\nPlease try again.";
const char kRepairOfferText[] = "The firmware update\nfailed, click OK to repair.";
const char kRepairingText[] = "Repairing...";
const char kRepairDoneText[] = "Repair is complete,\nplease restart the printer";
const char kRepairFailedText[] = "The repair failed,\nplease restart the printer\nand try again.";

namespace {

// The four firmware files by role, in the order of mcupatch's arguments 1, 3, 4, 5.
struct FirmwareRole {
    const char *role;
    const char *builtInName;
};
constexpr FirmwareRole kIapNa = {"IAP-NA", "Tessaro3-IAP-NA-2.1.0-20210409.hex"};
constexpr FirmwareRole kIspStm = {"ISP-STM", "Tessaro3-ISP-STM-2.1.0-20210409.hex"};
constexpr FirmwareRole kIspHk = {"ISP-HK", "Tessaro3-ISP-HK-2.1.0-20210409.hex"};
constexpr FirmwareRole kIapLdw = {"IAP-LDW", "Tessaro3-IAP-LDW-2.1.0-20220414.hex"};
constexpr int kFirmwareFileCount = 4;

// A package comes from a download: only plain names of this form go on
// mcupatch's command line.
const QRegularExpression &firmwareNamePattern()
{
    static const QRegularExpression re(
        QStringLiteral("^Tessaro3-(IAP-LDW|IAP-NA|ISP-HK|ISP-STM)-[A-Za-z0-9][A-Za-z0-9._-]*\\.hex$"));
    return re;
}

void showPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs `work` on a thread of its own while the GUI thread keeps its events
// turning (the notice on the screen is painted, a stop signal is heard).
template <typename Work>
void runBesideTheScreen(Work work)
{
    QEventLoop waiting;
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&waiting, "quit", Qt::QueuedConnection);
    });
    waiting.exec();
    worker.join();
}

// The end of the check when it did not hand back: the message stays on the
// screen until the printer is switched off (or the process is told to stop).
[[noreturn]] void waitForPowerOff(OneLableDialog *message)
{
    QEventLoop untilPowerOff;
    untilPowerOff.exec();
    delete message;
    std::fflush(stdout);
    ::_exit(0);
}

}  // namespace

QString getLatestVersionNumber(const QString &folder)
{
    QString path = folder;
    return MainWindow::getLatestVersionNumber(path);
}

FirmwareRepairPlan planFirmwareRepair(const QString &controlBase)
{
    FirmwareRepairPlan plan;
    const QString version = getLatestVersionNumber(controlBase);
    plan.packageDir = controlBase + version + "/";
    const QString versionPath = controlBase + version;
    plan.program = plan.packageDir + "mcupatch";
    std::printf("%s\n", plan.program.toLocal8Bit().constData());
    std::fflush(stdout);
    if (!QFileInfo(plan.program).isFile())
        plan.problems << QStringLiteral("no mcupatch in ") + plan.packageDir;

    // The listing: every entry that begins with the firmware prefix.
    QDir dir(plan.packageDir);
    const QStringList listed =
        dir.entryList(QStringList() << QString::fromLatin1(kFirmwarePrefix) + "*", QDir::Files | QDir::Dirs |
                      QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    if (listed.isEmpty()) {
        qCritical() << "UI/main" << "checkSerialFirmware" << "no find back M3 firmware";
        plan.problems << QStringLiteral("no firmware files");
    } else if (listed.size() != kFirmwareFileCount) {
        plan.problems << QStringLiteral("%1 firmware files instead of %2").arg(listed.size()).arg(kFirmwareFileCount);
    }

    QString names[kFirmwareFileCount] = {kIapNa.builtInName, kIspStm.builtInName, kIspHk.builtInName,
                                         kIapLdw.builtInName};
    const FirmwareRole roles[kFirmwareFileCount] = {kIapNa, kIspStm, kIspHk, kIapLdw};
    bool found[kFirmwareFileCount] = {};
    for (const QString &name : listed) {
        const auto m = firmwareNamePattern().match(name);
        if (!m.hasMatch() || !QFileInfo(dir.filePath(name)).isFile()) {
            plan.problems << QStringLiteral("unexpected file name: ") + name;
            continue;
        }
        for (int i = 0; i < kFirmwareFileCount; ++i) {
            if (m.captured(1) != QLatin1String(roles[i].role))
                continue;
            if (found[i])
                plan.problems << QStringLiteral("two files for ") + roles[i].role;
            found[i] = true;
            names[i] = name;
        }
    }
    for (int i = 0; i < kFirmwareFileCount; ++i)
        if (!found[i] && listed.size() == kFirmwareFileCount)
            plan.problems << QStringLiteral("no file for ") + roles[i].role;

    // mcupatch opens its first file as given and looks for the others inside ispPath.
    plan.arguments << plan.packageDir + names[0] << versionPath << names[1] << names[2] << names[3];
    qDebug() << "UI/main" << "checkSerialFirmware" << plan.program << plan.arguments;
    for (const QString &p : plan.problems)
        qCritical() << "UI/main" << "checkSerialFirmware" << "repair refused:" << p;
    return plan;
}

bool runFirmwareRepair(const FirmwareRepairPlan &plan)
{
    showStartupNotice(QString(), QString::fromLatin1(kRepairOfferText), QStringLiteral("OK"));

    auto *message = new OneLableDialog(QString::fromLatin1(kRepairingText), nullptr);
    qCritical() << "UI/main" << "checkSerialFirmware" << kRepairingText;
    message->show();
    showPending();

    std::vector<std::string> argv{plan.program.toStdString()};
    for (const QString &a : plan.arguments)
        argv.push_back(a.toStdString());
    tessaro::ProcessOptions options;
    options.searchPath = false;
    // No time limit: the flasher ends itself, and a board cut off mid-write is worse.
    tessaro::ProcessResult result;
    runBesideTheScreen([&] { result = tessaro::runProcess(argv, -1, options); });
    ::sync();
    qCritical() << "UI/main" << "checkSerialFirmware" << "mcupatch exit" << result.exitCode << "signal"
                << result.signal << QString::fromStdString(result.errorText);

    gpio_out(GPIO_BOARD_RESET, 0);
    // However fast the waits run, the pulse stays long enough for the board to register.
    std::this_thread::sleep_for(tessaro::scaled(std::chrono::milliseconds(kResetLowMs),
                                                std::chrono::milliseconds(kResetMinLowMs)));
    gpio_set_value(GPIO_BOARD_RESET, 1);
    tessaro::scaledSleepMs(kResetSettleMs);

    const char *text = result.ok() ? kRepairDoneText : kRepairFailedText;
    qCritical() << "UI/main" << "checkSerialFirmware" << text;
    message->setLabelText(QString::fromLatin1(text));
    showPending();
    return result.ok();
}

void checkSerialFirmware()
{
    SerialObject *serial = ExecuteGetSerialObject()->serial();
    if (serial == nullptr)
        throw CodedError(CExecuteGetSerialObject::UNKNOWN_FAILURE_CODE, "no command channel");
    // A silent board takes seconds per exchange: they run beside the screen.
    bool answered = false;
    runBesideTheScreen([&] {
        for (int attempt = 0; attempt < 2 && !answered; ++attempt)
            answered = serial->serialSendCode(QStringLiteral("M112")).contains(QLatin1String("ok"));
    });
    if (answered)
        return;
    qDebug() << "serial firmware update error.";
    std::signal(SIGPIPE, SIG_IGN);
    serial->serialClose();

    const FirmwareRepairPlan plan =
        planFirmwareRepair(QString::fromStdString(tessaro::systemPath(kControlPackageDir)));
    if (!plan.allowed()) {
        auto *message = new OneLableDialog(QString::fromLatin1(kRepairRefusedText), nullptr);
        qCritical() << "UI/main" << "checkSerialFirmware" << kRepairRefusedText;
        message->show();
        showPending();
        waitForPowerOff(message);
    }
    runFirmwareRepair(plan);
    waitForPowerOff(OneLableDialog::instOneLableDialog);
}
