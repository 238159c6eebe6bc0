#pragma once
// Shared set-up of the storage-screen tests: the storages under the test
// root, the Monitor whose HotPlug the screens register with, a switchable
// "USB disk mounted" probe, and helpers to wait and to close dialogs.
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class Monitor;

class StorageFixture {
public:
    StorageFixture();
    ~StorageFixture();

    QString data;   // <root>/data
    QString media;  // <root>/media
    bool usbMounted = false;
    std::unique_ptr<Monitor> monitor;

    // The disk arrives or leaves as the hot-plug monitor would report it.
    void plug();
    void unplug();
};

bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000);
// Closes every dialog and page left open, and lets deletions run.
void closeAllScreens();
QString noticeText();  // the open OneButtonDialog's text, or empty
template <class T> T *child(QWidget *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }
