#pragma once
// The print thread: one POSIX thread per print that runs the channel's print
// loop; the printing screen starts it and, when it closes, cancels and joins it.
#include <QString>
#include <pthread.h>

// What the thread entry needs of the printing screen.
class PrintSource {
public:
    virtual QString printFilePath() const = 0;

protected:
    ~PrintSource() = default;
};

// The thread entry, given the printing screen: runs serialPrint with its path.
void *startPrintPthread(void *screen);

class PrintThread {
public:
    PrintThread() = default;
    ~PrintThread() { cancelAndJoin(); }
    PrintThread(const PrintThread &) = delete;
    PrintThread &operator=(const PrintThread &) = delete;

    // False (and "create pthread error" logged) when the thread cannot be made.
    bool start(PrintSource *screen);
    void cancelAndJoin();
    bool running() const { return m_started; }

private:
    pthread_t m_thread{};
    bool m_started = false;
};
