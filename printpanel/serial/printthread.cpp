// Start, cancel and join of the print thread.
#include "serial/printthread.h"

#include "serial/serialobject.h"

#include <QDebug>

void *startPrintPthread(void *screen)
{
    auto *source = static_cast<PrintSource *>(screen);
    SerialObject::getInstance(QString(), 41)->serialPrint(source->printFilePath());
    return nullptr;
}

bool PrintThread::start(PrintSource *screen)
{
    cancelAndJoin();
    if (pthread_create(&m_thread, nullptr, startPrintPthread, screen) != 0) {
        qCritical() << "create pthread error";
        return false;
    }
    m_started = true;
    return true;
}

void PrintThread::cancelAndJoin()
{
    if (!m_started)
        return;
    // Every lock the loop takes is scoped, so the forced unwind releases it.
    pthread_cancel(m_thread);
    pthread_join(m_thread, nullptr);
    m_started = false;
}
