/*
 * Sets up a private pair of storage directories, a Monitor and the PrintingHost probes for a test,
 * and takes them down again. The probe reads usbMounted at each call, so a test may set that flag
 * alone or use plug() and unplug(), which also send the hot-plug event. The free functions wait,
 * close windows and read the notice.
 */
#include "screen_support.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "Dialog/onebuttondialog.h"
#include "UI/printing/printinghost.h"
#include "moniters/Monitor.h"
#include "printfile/storage.h"

StorageFixture::StorageFixture() : data(internalStorageDir()), media(usbStorageDir())
{
    QDir(data).removeRecursively();
    QDir(media).removeRecursively();
    QDir().mkpath(data);
    QDir().mkpath(media);
    monitor = std::make_unique<Monitor>();
    PrintingHost::instance()->usbInserted = [this] { return usbMounted; };
    PrintingHost::instance()->printing = [] { return false; };
}

StorageFixture::~StorageFixture()
{
    // Screens go first, while the Monitor they register with still exists. The probe captures this
    // fixture, so the shared host must drop it as well.
    closeAllScreens();
    PrintingHost::instance()->usbInserted = nullptr;
    PrintingHost::instance()->printing = nullptr;
    PrintingHost::instance()->disconnect();
    monitor.reset();
}

void StorageFixture::plug()
{
    usbMounted = true;
    monitor->hotPlug->emitUsbNotifyEvent(QStringLiteral("sda1"), DEV_ADD, QString());
}

void StorageFixture::unplug()
{
    usbMounted = false;
    monitor->hotPlug->emitUsbNotifyEvent(QStringLiteral("sda1"), DEV_REMOVE, QString());
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

void closeAllScreens()
{
    for (int round = 0; round < 3; ++round) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        // Deletions asked for by deleteLater() outside a running event loop are not carried out by
        // processEvents() alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString noticeText()
{
    OneButtonDialog *d = OneButtonDialog::instOneButtonDialog;
    if (!d)
        return QString();
    QStringList texts;
    for (QLabel *l : d->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join(QLatin1Char('|'));
}
