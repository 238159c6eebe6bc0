// The owner of the HotPlug.
#include "moniters/Monitor.h"

#include "platform/timescale.h"

#include <QDebug>
#include <QTimer>

Monitor *Monitor::instMonitor = nullptr;

// The HotPlug gets no parent, so the destructor deletes it. Its signals are connected here, before
// start() sets it running.
Monitor::Monitor(QObject *parent) : QObject(parent), hotPlug(new HotPlug())
{
    qCritical() << "moniters/Monitor.cpp" << "Monitor";
    connect(hotPlug, &HotPlug::ethNotifyEvent, this, &Monitor::ethNotifyEvent);
    connect(hotPlug, &HotPlug::usbDiskMountError, this, &Monitor::usbMountError);
    instMonitor = this;
}

Monitor::~Monitor()
{
    qCritical() << "moniters/Monitor.cpp" << "~Monitor";
    // Cleared only while it still names this object, since a later Monitor would have replaced it,
    // and before the HotPlug reached through it is deleted.
    if (instMonitor == this)
        instMonitor = nullptr;
    delete hotPlug;
}

void Monitor::start()
{
    qCritical() << "moniters/Monitor.cpp" << "start";
    hotPlug->start();
    // Disk events held back during a print are delivered once the port is the disk's again.
    auto *portCheck = new QTimer(this);
    // The timer is a child of this Monitor and needs a running event loop to fire.
    connect(portCheck, &QTimer::timeout, this, [this] { hotPlug->deliverPendingEvent(); });
    portCheck->start(static_cast<int>(tessaro::scaledMs(kPortCheckMs)));
}

void Monitor::ethNotifyEvent(QString dev, dev_action_t status)
{
    Q_UNUSED(dev);
    Q_UNUSED(status);
}

void Monitor::usbMountError()
{
    emit sig_usbError();
}
