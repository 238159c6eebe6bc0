// The factory reset.
#include "UI/menus/factorysetting.h"

#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/twobuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/kit/language.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "UI/menus/setting.h"
#include "UI/menus/tools.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"
#include "resources/resources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <thread>
#include <unistd.h>

namespace {

// The home screen and the open menus take the current language, and the
// settings menu shows the switches as they now are.
void retranslateMenus()
{
    // Each menu is updated only if it is open, so a null instance pointer is skipped. The calls
    // use the translator installed at that moment and the settings files as they stand, so this
    // must run after both have been changed.
    if (MainWindow::instMainWindow != nullptr)
        MainWindow::instMainWindow->initView();
    if (Setting::instSetting != nullptr) {
        // Setting::initView reads the switches from their files and also sends the light command
        // to the board, so the case light follows the reset value. It does not set the button
        // texts; updateDisplayLabel does that.
        Setting::instSetting->initView();
        Setting::instSetting->updateDisplayLabel();
    }
    if (Tools::instTools != nullptr)
        Tools::instTools->initView();
}
constexpr const char *kSource = "UI/factorysetting";
}

FactorySetting *FactorySetting::instFactorySetting = nullptr;

// Builds the page by hand, without a form file. The object names are part of the wiring:
// connectSlotsByName finds the slots through them, so a renamed button loses its handler.
FactorySetting::FactorySetting(QWidget *parent) : QDialog(parent)
{
    qCritical() << kSource << "FactorySetting";
    setObjectName(QStringLiteral("FactorySetting"));
    resize(240, 290);
    setWindowTitle(QStringLiteral("Dialog"));
    widgetBack = new QWidget(this);
    widgetBack->setObjectName(QStringLiteral("widgetBack"));
    // The bar takes the bottom 55 of the 290 pixels (235 + 55). Its buttons are placed relative to
    // it, so start_stop at y 12 appears at y 247 of the page.
    widgetBack->setGeometry(0, 235, 240, 55);
    widgetBack->setStyleSheet(QStringLiteral("#widgetBack{border:1px solid #f0f0f7;}"));
    back = new QToolButton(widgetBack);
    back->setObjectName(QStringLiteral("back"));
    back->setGeometry(194, 11, 32, 32);
    back->setIconSize(QSize(32, 32));
    back->setStyleSheet(QStringLiteral("QToolButton{border: none; border-radius: 16px; background-image: url(%1Back.png);}\n"
                                       "QToolButton:pressed{background-image: url(%1Back_c.png);}").arg(ICON_PATH));
    start_stop = new QToolButton(widgetBack);
    start_stop->setObjectName(QStringLiteral("start_stop"));
    start_stop->setGeometry(60, 12, 120, 32);
    start_stop->setStyleSheet(QStringLiteral("font: 14px; border: 1px solid rgba(51,170,255,127); border-radius: 16px; "
                                             "background-color: white; color: rgb(51,170,255);"));
    start_stop->setText(tr("Start"));
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(38, 58, 162, 40);
    title->setStyleSheet(QStringLiteral("color: black; font: 16px;"));
    title->setAlignment(Qt::AlignCenter);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(11, 88, 219, 65);
    label->setStyleSheet(QStringLiteral("color: rgb(102,102,102); font: 14px;"));
    label->setAlignment(Qt::AlignCenter);
    // Must come after both buttons exist and have their names; it ties back and start_stop to
    // on_back_pressed and on_start_stop_pressed.
    QMetaObject::connectSlotsByName(this);

    // close() also frees the page, so it has to be created with new, and code that runs events has
    // to check that the page still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    resetStep = 0;
    title->setText(tr(" Factory Setting"));
    label->setText(tr("Delete all data \n in internal memory."));

    // Page and menus live in the same thread, so the emit calls retranslateMenus directly and
    // returns when the menus are done.
    connect(this, &FactorySetting::translatorChanged, this, &retranslateMenus);
}

FactorySetting::~FactorySetting()
{
    // Clears the shared pointer only if it is this page's own; the settings menu can then open a
    // new one.
    if (instFactorySetting == this)
        instFactorySetting = nullptr;
}

void FactorySetting::on_back_pressed() { close(); }

// The button has two roles, told apart by resetStep: at 0 it asks and starts the reset, at 1 it
// only closes the page.
void FactorySetting::on_start_stop_pressed()
{
    if (resetStep == 1) {
        close();
        return;
    }
    // Set before the question opens, because exec() runs events: a second press during the
    // question or the reset then closes the page and cannot start another reset.
    resetStep = 1;
    QPointer<FactorySetting> self(this);
    auto *ask = new TwoButtonDialog(tr("Confirm"), tr("Restore to factory setting?"), tr("Yes"), tr("No"), nullptr);
    TwoButtonDialog::instTwoButtonDialog = ask;
    const int answer = ask->exec();
    // The pending events run before the pointer is tested, as they too can close the page.
    QCoreApplication::processEvents();
    if (self.isNull())
        return;  // the page went while the question was open
    // Only the answer 1 starts the reset; every other result leaves the settings untouched and
    // closes the page.
    if (answer != 1) {
        close();
        return;
    }
    resetSequence();
}

// Order matters here: clouds first, then the settings files, the key pair, the language and last
// the texts. From makeKeyPair on, the page may be deleted while this runs.
void FactorySetting::resetSequence()
{
    // A notice that is already up is reused. A new one needs the repaint and the event run to
    // appear, because stopClouds may hold this thread for its wait time.
    if (DynamicWaitingDialog::instDynamicWaitingDialog == nullptr) {
        auto *waiting = new DynamicWaitingDialog(tr("waiting..."), nullptr);
        DynamicWaitingDialog::instDynamicWaitingDialog = waiting;
        waiting->show();
        repaint();
        QCoreApplication::processEvents();
    }
    // The clouds: Polar Cloud is told first (when reachable), then the others stop.
    if (MenuHost::instance()->stopClouds)
        MenuHost::instance()->stopClouds(kPolarWaitSeconds);

    using namespace FILESNAMESPACE;
    // The files are rewritten only after stopClouds has returned. An empty QString clears a stored
    // value.
    FilamentCheckFile()->setFilamentCheck(QStringLiteral("ON"));
    LedStatusSaveFile()->setLedStatusSave(QStringLiteral("ON"));
    BuzzerStatusSaveFile()->setBuzzerStatusSave(QStringLiteral("ON"));
    PolarConfigSaveFile()->setPolarAccount(QString());
    PolarConfigSaveFile()->setPolarPIN(QString());
    PolarConfigSaveFile()->setPolarSwitch(QStringLiteral("OFF"));
    PolarConfigSaveFile()->setPolarSerialNo(QString());
    MyMiniFactoryConfigSaveFile()->setMyMiniFactorySwitch(QStringLiteral("OFF"));
    MyMiniFactoryConfigSaveFile()->setMyMiniFactoryRegCode(QString());
    MyMiniFactoryConfigSaveFile()->setMyMiniFactoryToken(QString());
    MyMiniFactoryConfigSaveFile()->setMyMiniFactoryQrencode(QString());
    AutoCalibrationSwitchFile()->setAutoCalibrationSwitch(QStringLiteral("OFF"));
    CloudSwitchFile()->setCloudSwitch(QStringLiteral("OFF"));
    RegistrationCodeSaveFile()->removeRegistrationCode();
    CloudAccountSaveFile()->removeCloudAccount();

    // A new key pair for Polar Cloud, made by the system image's script.
    QPointer<FactorySetting> self(this);
    // The result is only kept for the final message; a failed script does not stop the language
    // reset.
    const bool keysMade = makeKeyPair();
    // The reset ends whether or not the page is still there: the language goes
    // back to English and the waiting notice (it has no button) closes.
    ::sync();
    // The old language file is removed and then written anew with the one factory value.
    LangConfFile()->removeLangConfFile();
    LangConfFile()->setLangConf(QStringLiteral("english"));
    ::sync();

    // The pointer is read again here, since the notice may have gone while makeKeyPair ran events.
    if (DynamicWaitingDialog *waiting = DynamicWaitingDialog::instDynamicWaitingDialog)
        waiting->close();
    // The translator is loaded and installed before any text is set, because tr() looks its text
    // up at the moment of the call. If the file cannot be loaded, it is not installed again.
    if (Language::translator != nullptr &&
        Language::translator->load(TRANSLATION_PATH + QStringLiteral("firmware_english")))
        QCoreApplication::installTranslator(Language::translator);
    if (self.isNull()) {
        // Only the page's own labels went with it: the home screen and the
        // menus still take the new language and show the reset switches.
        retranslateMenus();
        return;
    }
    emit translatorChanged();

    if (keysMade) {
        title->setText(tr("Completed"));
        label->setText(tr("Restored to factory setting"));
    } else {
        title->setText(tr("Failed"));
        label->setText(tr("Settings restored, but no new\nPolar Cloud key could be made."));
    }
    // With Back hidden, OK is the way out: resetStep is still 1, so the press closes the page.
    back->hide();
    start_stop->setText(tr("OK"));
}

// Runs a local event loop while the script works, so the screen stays alive. The page can be
// deleted in that time, so nothing after the loop uses a member.
bool FactorySetting::makeKeyPair()
{
    const std::string script = tessaro::systemPath(tessaro::SystemPath::KeyScript);
    tessaro::ProcessResult result;
    QEventLoop wait;
    // The worker holds references to this function's locals; they stay valid because join() comes
    // before every return.
    std::thread worker([&] {
        tessaro::ProcessOptions options;
        options.searchPath = false;
        result = tessaro::runProcess({script, tessaro::rootPath("/opt/")},
                                     static_cast<int>(tessaro::scaledMs(kKeyScriptTimeoutMs)), options);
        // The quit is queued to the loop's own thread, so it also works when the script ends
        // before wait.exec() has started.
        QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
    });
    wait.exec();
    worker.join();
    // Read only after join(), when the worker can no longer write to result.
    if (result.ok())
        return true;
    // The causes are tried in order: not started, time limit, signal, exit code. A script that
    // ends with code 2 is logged as "exit status 2".
    qCritical() << kSource << "makeKeyPair" << "key script" << script.c_str() << "failed:"
                << (!result.started  ? QString::fromStdString(result.errorText)
                    : result.timedOut ? QStringLiteral("time limit")
                    : result.signal   ? QStringLiteral("signal %1").arg(result.signal)
                                      : QStringLiteral("exit status %1").arg(result.exitCode));
    return false;
}
