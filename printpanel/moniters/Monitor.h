#pragma once
// Owner of the one HotPlug; relays its mount error to the main window.
#include "hotPlug/HotPlug.h"

#include <QObject>

class Monitor : public QObject {
    Q_OBJECT
public:
    explicit Monitor(QObject *parent = nullptr);
    ~Monitor() override;
    void start();
    // How often held-back disk events are looked at (ms, time-scaled).
    static constexpr int kPortCheckMs = 1000;
    HotPlug *hotPlug;
    // The one Monitor, made by the main window; null before. Screens reach the
    // HotPlug through it to register their callbacks.
    static Monitor *instMonitor;

signals:
    void sig_eth0Up();
    void sig_eth0Down();
    void sig_usbError();

public slots:
    void ethNotifyEvent(QString dev, dev_action_t status);
    void usbMountError();
};
