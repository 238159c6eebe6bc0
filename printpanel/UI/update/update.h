#pragma once
// The update screen: follows the update manager's state once a second from a
// poll thread (checking, the percentage per package, a found version, an
// error, installing, completion, up to date), asks the user to confirm a found
// version and starts the installation.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>

class SerialObject;
namespace Ui {
class Update;
}
class UpdateManager;

class Update : public QDialog {
    Q_OBJECT
public:
    explicit Update(bool installNow, QWidget *parent = nullptr);
    ~Update() override;

    static Update *instUpdate;

    // One look at the update state (poll thread): 0 goes on polling, a
    // negative value ends the poll.
    int updateProcess();
    // The shown message, for tests and screenshots.
    QString message() const;

    static constexpr int kPollMs = 1000;
    static constexpr int kTuneGapMs = 2500;

signals:
    void sig_updateProgress();
    void sig_showProgressBar();
    void sig_hideProgressBar();
    void sig_findNewFirmware();

private slots:
    void updateProgress();
    void showProgressBar();
    void hideProgressBar();
    void findNewFirmware();
    void on_back_pressed();

private:
    friend void *updateProcessPthread(void *arg);
    void pollLoop();
    void install();
    void setMessage(const QString &text);   // any thread
    void showMessage(const QString &text);  // GUI thread: shrunk or wrapped to fit its box
    // What a failed installation changed, for the message (any thread).
    static QString installFailureText(UpdateManager *manager);
    // Sleeps unless the screen is going; false when it is.
    bool pause(int ms);

    Ui::Update *ui;
    bool installNow;
    SerialObject *serialObject = nullptr;
    pthread_t pollThread{};
    bool pollStarted = false;
    bool progressShown = false;
    bool newVersionHandled = false;
    std::atomic<bool> installFailed{false};
    std::mutex stopMutex;
    std::condition_variable stopCond;
    bool stopping = false;
};

void *updateProcessPthread(void *arg);
