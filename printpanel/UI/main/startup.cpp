// printpanel's start-up sequence.
#include "UI/main/startup.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QThread>
#include <QtCore/QTextCodec>
#include <QtCore/QTranslator>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/mainwindowhost.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/printentry.h"
#include "UI/kit/language.h"
#include "UI/main/firmwarecheck.h"
#include "UI/main/calibrationwiring.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/democamera.h"
#include "UI/main/filamentwiring.h"
#include "UI/main/infowiring.h"
#include "UI/main/menuwiring.h"
#include "UI/main/pageclosers.h"
#include "UI/mainwindow/mainwindow.h"
#include "buzzer/buzzerplay.h"
#include "gpio/gpio.h"
#include "log/log.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "printfile/filecopy.h"
#include "printfile/storage.h"
#include "resources/resources.h"
#include "serial/boardlink.h"

namespace {

constexpr int kFontPointSize = 14;
constexpr int kDefaultLogLevel = 2;  // critical
constexpr const char *kBuzzerPwm = "pwm0";

// SIGINT and SIGTERM end the event loop, so the main window's destructor runs.
int g_signalPipe[2] = {-1, -1};
bool g_mainLoopRunning = false;
void onStopSignal(int)
{
    const char byte = 1;
    if (g_signalPipe[1] >= 0)
        (void)!::write(g_signalPipe[1], &byte, 1);
}

void installStopSignals(QApplication &app)
{
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {
        }
        qCritical() << "UI/main" << "stop signal";
        if (!g_mainLoopRunning) {
            // Before the main loop (a start-up notice, the repair screen) there is
            // nothing to tear down: end here rather than let start-up go on.
            std::fflush(stdout);
            ::_exit(0);
        }
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

void processPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs one step; a coded error gives its code, any other error the step's own.
template <typename Step>
int runStep(Step step, int otherErrorCode)
{
    try {
        step();
    } catch (const CodedError &e) {
        qCritical() << "UI/main" << "start-up step failed:" << e.code() << e.what();
        return e.code();
    } catch (const LanguageLoadError &e) {
        qCritical() << "UI/main" << "start-up step failed:" << e.what();
        return kTranslationFailed;
    } catch (const std::exception &e) {
        qCritical() << "UI/main" << "start-up step failed:" << e.what();
        return otherErrorCode;
    }
    return 0;
}

}  // namespace

int logLevelFromArgument(const QString &argument)
{
    static const char *const kLevels[] = {"-1", "-2", "-3", "-4"};
    for (int level = 0; level < 4; ++level)
        if (argument == QLatin1String(kLevels[level]))
            return level;
    return kDefaultLogLevel;
}

void showStartupNotice(const QString &title, const QString &text, const QString &buttonText)
{
    qCritical() << "UI/main" << "notice" << title << text;
    auto *dialog = new OneButtonDialog(title, text, buttonText, nullptr);
    dialog->exec();
}

void showStartupFailure(int code)
{
    // The code is all a failing step hands over; it is both title and text.
    showStartupNotice(QString::number(code), QStringLiteral("Error code: %1").arg(code));
}

void showMachineStoppage(int code)
{
    showStartupFailure(code);
    qCritical() << "UI/main" << "Machine stoppage" << "Please reboot the machine";
    auto *stop = new NoButtonDialog(QStringLiteral("Machine stoppage"), QStringLiteral("Please reboot the machine"),
                                    nullptr);
    stop->show();
    processPending();
    stop->repaint();
    processPending();
}

void stopMachine(int code)
{
    showMachineStoppage(code);
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

void initFont(QApplication &app)
{
    Q_UNUSED(app);
    const QString family = loadPanelFont();
    if (family.isEmpty())
        throw CodedError(kFontFailed, "the panel font cannot be added");
    qCritical() << "code2000.ttf used";
    QFont font(family);
    font.setPointSize(kFontPointSize);
    QApplication::setFont(font);
}

QString initLangFile()
{
    QFile file(TOP_DIR + "/" + kLanguageFileName);
    if (file.exists() && file.size() > settingsSpec(FILESNAMESPACE::SettingsId::LanguageConfig).sizeThreshold) {
        QString key;
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray line = file.readLine().trimmed();
            const int nul = line.indexOf('\0');
            if (nul >= 0)
                line.truncate(nul);
            key = QString::fromUtf8(line);
            file.close();
        }
        qCritical() << "UI/main" << "initLangFile" << "langStr=" << key;
        return key;
    }
    qCritical() << "UI/main" << "initLangFile" << "!langFile.exists() || langFile.size() <=3";
    // The same power-safe write as every settings change: a cut leaves the old
    // file or the new one, never a truncated one.
    FILESNAMESPACE::SettingsFile(FILESNAMESPACE::SettingsId::LanguageConfig).rewrite("english");
    return QStringLiteral("english");
}

void initTranslator()
{
    if (Language::translator != nullptr) {
        QCoreApplication::removeTranslator(Language::translator);
        delete Language::translator;
    }
    Language::translator = new QTranslator();
    QString key = initLangFile();
    if (key.isEmpty())
        key = QStringLiteral("english");
    if (Language::translator->load(Language::catalogueName(key))) {
        QCoreApplication::installTranslator(Language::translator);
        applyLanguageFont(key);
        return;
    }
    if (key != QLatin1String("english"))
        throw CodedError(kTranslationFailed, ("no catalogue for " + key).toStdString());
}

void initSerialAndMachine()
{
    qCritical() << "UI/main" << "initSerialAndMachine";
    SerialObject *serial =
        SerialObject::getInstance(QString::fromStdString(tessaro::systemPath(kSerialDevice)), GPIO_BUFFER_READY);
    serial->serialSendTest();
    checkSerialFirmware();
    const bool newScrew = QFileInfo::exists(QString::fromStdString(tessaro::systemPath(kScrewFlagFile)));
    if (newScrew)
        qCritical() << "UI/main" << "initSerialAndMachine" << "usage new screw";
    // Through the board link, ahead of everything the screens ask later.
    BoardLink::instance()->run([newScrew](SerialObject &s) {
        s.serialCheckCode(newScrew ? QStringLiteral("M3 S0") : QStringLiteral("M3 S1"));
        s.serialCheckCode(QStringLiteral("M112"));
        s.serialSendCode(QStringLiteral("M18"));
    });
    tessaro::scaledSleepMs(kFirstCommandsSettleMs);
    if (FILESNAMESPACE::BuzzerStatusSaveFile()->getBuzzerStatus() == QLatin1String("ON")) {
        buzzerPlay *buzzer = buzzerPlay::getInstance(kBuzzerPwm);
        buzzer->start();
        buzzer->play(buzzerPlay::tune_sailfish_startup);
        tessaro::scaledSleepMs(kStartupTuneMs);
    }
}

void settleLevellingDefaults()
{
    const float point5 = FILESNAMESPACE::AutoExtruderCalFile()->getExtruderCalibrationPoint5();
    qCritical() << "UI/main" << "main" << "point5 value:" << point5;
    if (point5 == kUnmeasuredPoint) {
        // Never measured: no mesh correction, and the single-point offset as the centre height.
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("OFF"));
        FILESNAMESPACE::AutoExtruderCalFile()->setExtruderCalibraionPoint5(
            FILESNAMESPACE::ExtruderCalFile()->getExtruderCal());
    }
}

void closeScreensAtExit(MainWindow *window)
{
    // Screens still open (a print page and its streaming thread among them) go
    // first, while the window, the link and Qt are whole. A print page stops
    // its loop; its end codes follow the loop's last line.
    QList<QPointer<QWidget>> screens;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != window)
            screens.append(w);
    for (const QPointer<QWidget> &w : screens)
        delete w.data();
}

void closeWiredMainWindow(MainWindow *window)
{
    closeScreensAtExit(window);
    // The clients' threads end before the window whose state they read.
    deleteCloudClients();
    // The print job's host is the window: nothing may reach it once it has gone.
    PrintJobHost::install(nullptr);
    delete window;
}

MainWindow *showWiredMainWindow()
{
    auto *window = new MainWindow(nullptr);
    wirePrintJobToMainWindow(window);
    wireInfoPagesToMainWindow(window);
    wireMenusToMainWindow(window);
    wireCalibrationPages();
    wireFilamentPagesToMainWindow(window);
    wirePageClosersToMainWindow();
    wireCloudClientsToMainWindow(window);
    window->show();
    return window;
}

int printPanelMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString program = args.value(0);
    qCritical() << "argv[0]=" << program;
    QCoreApplication::addLibraryPath(QString::fromStdString(tessaro::systemPath(kToolkitPluginDir)));
    const QString logName = program.split('/').last().trimmed() + ".log";

    LOGFILEDIR = QString::fromStdString(tessaro::systemPath(kLogFileDir));
    TOP_DIR = QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::AppTopDir));
    for (int i = 1; i <= 3; ++i)
        qDebug() << QStringLiteral("argv[%1]=").arg(i) << args.value(i);
    Log::logType = logLevelFromArgument(args.value(1));

    logFlag = new Log(LOGFILEDIR.toLocal8Bit().constData(), logName.toLocal8Bit().constData(), kLogSizeLimit,
                      kLogKeptFiles);
    qDebug() << "open a log";
    const int opened = logFlag->openLog();
    if (opened != 0) {
        qDebug() << LOGFILEDIR;
        std::fprintf(stderr, "open log error: %s\n", std::strerror(-opened));
        return -1;
    }
    if (args.value(2) == QLatin1String("-D"))
        qInstallMessageHandler(onShowMsg);
    installStopSignals(app);
    // A settings write cut short by a power loss leaves its temporary file; one
    // that is a link would block every later write of its file.
    FILESNAMESPACE::removeLeftoverTemps(TOP_DIR);

    gpio_out(GPIO_USB_CAMERA, 1);
    // Qt 5 already reads C strings and translatable texts as UTF-8; the locale follows.
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::setCodecForLocale(utf8);
    qCritical() << "Firmware version: " << kFirmwareVersionText;

    if (const int code = runStep([&] { initFont(app); }, kFontError))
        showStartupFailure(code);

    // The channel's accessor reports the same way when it cannot reach the link;
    // the message stays, and the dialogs are made on the GUI thread.
    CExecuteGetSerialObject::setFailureReporter([](int code) {
        QMetaObject::invokeMethod(
            qApp, [code] { showMachineStoppage(code); },
            QThread::currentThread() == qApp->thread() ? Qt::DirectConnection : Qt::QueuedConnection);
    });
    if (const int code = runStep(initSerialAndMachine, kSerialFailed))
        stopMachine(code);

    if (const int code = runStep(initTranslator, kTranslationError))
        showStartupFailure(code);
    settleLevellingDefaults();

    // A copy cut short by a power loss leaves its hidden temporary file behind.
    removeLeftoverCopies(internalStorageDir());
    // The storage screens' print requests and the print job's host.
    wireStoragePrintRequests();
    installDemoCameraWhenAsked();
    MainWindow *window = showWiredMainWindow();
    processPending();
    qCritical() << "UI/main" << "home screen shown; settings pauses (ms):" << FILESNAMESPACE::settingsPausedUs() / 1000;
    g_mainLoopRunning = true;
    const int status = app.exec();
    closeWiredMainWindow(window);
    return status;
}
