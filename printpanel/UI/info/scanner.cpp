// The serial-number scanner page.
#include "UI/info/scanner.h"

#include "Files/settingsfiles.h"
#include "UI/info/inputdevice.h"
#include "resources/resources.h"
#include "ui_scanner.h"

#include <QtCore/QDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
constexpr const char *kSource = "UI/scanner";
}

Scanner::Scanner(QString path, QWidget *parent) : QWidget(parent), ui(new Ui::Scanner), devicePath(std::move(path))
{
    qCritical() << kSource << "Scanner";
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    // The key map must be complete before start(), because the worker thread reads it without a
    // lock. The page still opens when start() reports an unusable device.
    init_keymap();
    start();
}

Scanner::~Scanner()
{
    qCritical() << kSource << "~Scanner";
    // Joins the worker before any member goes away, since it uses the device and the key map and
    // emits this object's signal.
    stop();
    delete ui;
}

// Each row holds the characters of consecutive evdev key codes, counted from the matching entry of
// firstCodes: 'Q' is 16, 'W' is 17, and so on to 'P' at 25. Letters are stored in upper case only;
// a key without an entry, such as Shift, adds nothing to a code.
void Scanner::init_keymap()
{
    const char *rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const int firstCodes[] = {2, 16, 30, 44};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; rows[r][i] != '\0'; ++i)
            keyMap[static_cast<int8_t>(firstCodes[r] + i)] = rows[r][i];
}

int Scanner::start()
{
    qCritical() << kSource << "start";
    // A joinable thread was started and not yet joined by stop(); assigning a new thread over it
    // would terminate the program.
    if (monitorThread.joinable())
        return 1;
    const QByteArray path = devicePath.toLocal8Bit();
    if (::access(path.constData(), R_OK) != 0) {
        // Saved at once, because the logging below may change errno.
        const int error = errno;
        qWarning() << kSource << "device " + devicePath + " not exist";
        return -error;
    }
    device = InputEventDevice::make();
    const int opened = device->open(path.toStdString());
    if (opened < 0) {
        qWarning() << kSource << "open device failed: " << std::strerror(-opened);
        device.reset();
        return opened;
    }
    const int leds = device->switchLedsOff();
    if (leds < 0) {
        qWarning() << kSource << "set device failed: " << std::strerror(-leds);
        // Destroying the evdev device also closes the descriptor that open() left open.
        device.reset();
        return leds;
    }
    // The signal is emitted on the worker thread while this widget lives in the GUI thread, so the
    // call is queued and the line edit is touched only by the GUI thread. UniqueConnection keeps a
    // restart from showing every code twice.
    connect(this, &Scanner::sig_showScanStr, this, &Scanner::showScanStr, Qt::UniqueConnection);
    stopEvent = ::eventfd(0, EFD_CLOEXEC);
    try {
        // A failed eventfd takes the same way out as a failed thread start, so both return 0.
        if (stopEvent < 0)
            throw std::system_error(errno, std::generic_category());
        monitorThread = std::thread(&Scanner::inputEventMonitor, this);
    } catch (const std::system_error &e) {
        qWarning() << kSource << QString::asprintf("start input event monitor thread failed: %s\n", e.what());
        return 0;
    }
    qDebug() << kSource << "start input event monitor thread successfully\n";
    return 1;
}

int Scanner::stop()
{
    qCritical() << kSource << "stop";
    // The order matters: wake the poll, wait for the loop to end, and only then close the two
    // descriptors it was using.
    if (monitorThread.joinable()) {
        const uint64_t one = 1;
        (void)!::write(stopEvent, &one, sizeof one);
        monitorThread.join();
    }
    // Close what was opened, whether or not the reader ever ran.
    if (stopEvent >= 0)
        ::close(stopEvent);
    stopEvent = -1;
    if (device)
        device->close();
    device.reset();
    return 0;
}

// Turns one record into at most one character of the code being collected. Code 30 with value 1
// appends 'A' and its release with value 0 adds nothing; code 28 emits the collected text and
// empties it for the next scan.
void Scanner::handleRecord(const input_event &record, QString &code)
{
    // A press or an auto-repeat counts, a release does not.
    if (record.type != EV_KEY || record.code > 256 || record.value == 0)
        return;
    const int low = record.code & 0xFF;
    if (low == kEnterKey) {
        qDebug() << kSource << "inputEventMonitor" << "1 code=" << code;
        emitInputEvent(code);
        code.clear();
        return;
    }
    const auto found = keyMap.find(static_cast<int8_t>(low));
    if (found == keyMap.end())
        return;
    code.append(QLatin1Char(found->second));
    qDebug() << kSource << "input char: " << found->second;
}

// Runs on the worker thread until stop() signals the eventfd or the device read ends or fails. The
// collected code and the assembler outlive each read, so a record or a barcode split over two
// reads is still put together.
void Scanner::inputEventMonitor()
{
    qCritical() << kSource << "inputEventMonitor";
    QString code;
    InputRecordReader assembler;
    char buffer[16 * sizeof(input_event)];
    ssize_t got = 0;
    for (;;) {
        pollfd fds[2] = {{device->fd(), POLLIN, 0}, {stopEvent, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            // A signal only interrupted the wait, which has no timeout, so wait again.
            if (errno == EINTR)
                continue;
            got = -1;
            break;
        }
        if (fds[1].revents != 0)
            return;  // stop(): no last line, the page is going
        got = ::read(device->fd(), buffer, sizeof buffer);
        if (got <= 0)
            break;
        assembler.feed(buffer, static_cast<size_t>(got),
                       [&](const input_event &record) { handleRecord(record, code); });
    }
    std::printf("ret = %d, (%s)\n", static_cast<int>(got), std::strerror(errno));
    std::fflush(stdout);
}

void Scanner::emitInputEvent(const QString &code)
{
    qCritical() << kSource << "emitInputEvent" << "scanStr=" << code;
    emit sig_showScanStr(code);
}

// Enter without characters before it arrives as an empty code and leaves the shown one in place;
// any other scan replaces it.
void Scanner::showScanStr(QString code)
{
    qCritical() << kSource << "showScanStr" << "scanStr=" << code;
    if (code.isEmpty())
        return;
    ui->lineEdit->setText(QString());
    ui->lineEdit->setText(code);
}

// Only the shown text goes: pressing OK afterwards finds an empty field and keeps the stored
// serial number.
void Scanner::on_clear_pressed()
{
    qCritical() << kSource << "on_clear_pressed";
    ui->lineEdit->setText(QString());
}

void Scanner::on_lineEdit_pressed()
{
    qCritical() << kSource << "on_lineEdit_pressed";
    ui->lineEdit->setText(QString());
}

void Scanner::on_ok_pressed()
{
    qCritical() << kSource << "on_ok_pressed";
    // Only a scanned code replaces the stored number: an OK without a scan
    // keeps the one the printer has.
    const QString scanned = ui->lineEdit->text();
    if (!scanned.isEmpty())
        FILESNAMESPACE::SerialNoFile()->setSerialNo(scanned);
    // Copied first, because close() also gives the page up for deletion (WA_DeleteOnClose) and the
    // continuation must not depend on it.
    const std::function<void()> next = continueStartUp;
    close();
    if (next)
        next();
}
