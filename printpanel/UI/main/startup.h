#pragma once
// The entry of printpanel and its start-up steps, in the order that binds:
// log, message handler, camera power, codecs, font, serial link with the board
// check, translation, levelling defaults, then the main window.
#include <QtCore/QString>

#include "firmwareversion.h"
#include "platform/systempaths.h"

class MainWindow;
class QApplication;

// Fixed paths of the device (formed through tessaro::rootPath).
constexpr auto kToolkitPluginDir = tessaro::SystemPath::ToolkitPluginDir;
constexpr auto kSerialDevice = tessaro::SystemPath::SerialPort;
constexpr auto kScrewFlagFile = tessaro::SystemPath::ScrewFlagFile;
constexpr const char *kLanguageFileName = "language-config";

// Start-up failure codes shown to the user.
constexpr int kFontFailed = 1;
constexpr int kFontError = 2;
constexpr int kTranslationFailed = 3;
constexpr int kTranslationError = 4;
constexpr int kSerialFailed = 4098;

// Waits of the serial step (through the time scale).
constexpr int kFirstCommandsSettleMs = 500;
constexpr int kStartupTuneMs = 3000;
constexpr float kUnmeasuredPoint = -1.0f;

// The whole program: returns its exit status.
int printPanelMain(int argc, char **argv);

// The level that the first argument asks for (0 debug .. 3 fatal; 2 otherwise).
int logLevelFromArgument(const QString &argument);

// The steps, each callable on its own.
void initFont(QApplication &app);
QString initLangFile();
void initTranslator();
void initSerialAndMachine();
void settleLevellingDefaults();
// The main window with every page and service wired to it, shown.
MainWindow *showWiredMainWindow();
// At exit (the event loop has ended, SIGTERM among the causes): every screen
// but the window is deleted, a print page first stopping its print loop.
void closeScreensAtExit(MainWindow *window);
// The whole end of the wired window, as printPanelMain ends: the screens, then
// the cloud clients (their threads read the window), then the window.
void closeWiredMainWindow(MainWindow *window);

// A modal notice with one button (title, text, button text), logged first.
void showStartupNotice(const QString &title, const QString &text, const QString &buttonText = QString());
// The code of a failed step in a modal notice.
void showStartupFailure(int code);
// The code in a notice, then "Machine stoppage" left on the screen.
void showMachineStoppage(int code);
// showMachineStoppage, then the end of the process with status 0.
[[noreturn]] void stopMachine(int code);
