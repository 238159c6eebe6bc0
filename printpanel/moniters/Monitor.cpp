// The owner of the HotPlug.
#include "moniters/Monitor.h"

#include <QDebug>

Monitor *Monitor::instMonitor = nullptr;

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
    if (instMonitor == this)
        instMonitor = nullptr;
    delete hotPlug;
}

void Monitor::start()
{
    qCritical() << "moniters/Monitor.cpp" << "start";
    hotPlug->start();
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
