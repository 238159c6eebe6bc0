#pragma once
// The printing page: one object per print job, from the file check through
// heating, homing, the start move, streaming, pause, resume and cancel to the
// end codes. Openers construct it without a parent, store it in instBuildPrint
// and show it; it deletes itself when the job has ended.
#include "Execute/executereturnhome.h"
#include "serial/printjob.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class BuildPrint;
}
class SerialObject;
class OneLableDialog;

class BuildPrint : public QDialog, public ReturnHomeListener {
    Q_OBJECT
public:
    // The print states of the page, drawn from its job's state (PrintJob::printStatusOf).
    enum PrintStatus { Initial = 0, Printing = 1, Paused = 2, Ending = 3 };

    explicit BuildPrint(QString filePathName, QWidget *parent = nullptr);
    ~BuildPrint() override;

    static BuildPrint *instBuildPrint;
    // What every opener does: construct without a parent, store, show.
    static BuildPrint *open(const QString &path);

    void checkReturnHomeDone() override;
    void returnHomeFailed() override;

    // Seconds printed so far (any thread).
    int getPrintBuildTime();

    // The file printed; the service threads read it from the screen state (screenstate.h).
    QString filePathName;

    int printStatus() const { return m_job != nullptr ? m_job->printStatus() : Initial; }
    bool isStreamStarted() const { return m_job != nullptr && m_job->streamStarted(); }
    bool isStartPositionReached() const { return m_job != nullptr && m_job->startPositionReached(); }
    // The job this page draws; null until the file has been accepted.
    PrintJob *job() const { return m_job; }
    bool isGx() const { return isGxFile; }
    int filament() const { return filamentLength; }
    int nozzleTarget() const { return m_buildFileNozzleTemp; }
    int platformTarget() const { return m_buildFilePlatformTemp; }

signals:
    // A pause has parked the head (the change-filament prompt moves on).
    void sendPrintPauseToHome();

public slots:
    // Requests of the slicer, the clouds and the filament prompt.
    void printPause();
    void printContinue();
    void printStop();

private slots:
    void doorOpenProcess();
    void showExtruderTemp();
    void printFileNoSendProcess(int nozzleTemp);
    void slot_printStart();
    void showPrintProgress(float p);
    void printFileHasSendProcess();
    void on_play_pause_pressed();
    void slot_readM25();
    void printPlayPauseDo();
    void slot_printPause();
    void checkMove();
    void slot_printResume();
    void on_stop_pressed();
    void slot_printAbort();
    void slot_printQuit();
    void slot_printOver();
    void slot_printError(const QString &reason);
    void checkPrintOverMove();
    void showCompleted();
    void movesDone(PrintJob::MoveWait which);
    // A move wait ran out: the board never reported the moves done within
    // two minutes (scaled).
    void movesStuck(PrintJob::MoveWait which);
    void on_buildSetting_pressed();

protected:
    // Starts the job's streaming thread; false when it cannot be created.
    virtual bool startPrintThread();
    // A deferred delete that arrives while a handler runs a nested event loop
    // waits until the outermost handler has returned.
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class HandlerScope;
    void initData();
    void initView() const;
    bool getPrintFileParam();
    void refuseFile();
    void resumeOrPause(bool fromButton);
    void stopJob(bool overTemperature);
    void showWait(const QString &text);
    void hideWait();
    void setButtons(bool enabled);
    // A resume the board did not take: the page is paused again.
    void resumeFailed();
    void setPlayPauseLook(bool pauseLook);
    void showNotice(const QString &title, const QString &text, bool reuseOpen);
    void playTune(int tune);
    float zReference() const;
    void later(int ms, void (BuildPrint::*slot)());
    // The page's four states (initial, printing, paused, ending) as moves of
    // the job's state: printing resumes, paused pauses, ending stops.
    void setStatus(int status);
    void endWithError(const QString &text);
    // "M112" and heaters off through the board link, ahead of everything it has waiting.
    void sendStop();
    // While the board holds the print for the file's own heat wait, the time
    // row's caption says what it waits for.
    void showHeatWait();
    // The job's heater targets to the board (after any flush of its queue too).
    void sendTargets();
    // False while the board's last "M105" shows no target where the job has one.
    bool targetsShown(int nozzleTarget, int platformTarget) const;

    Ui::BuildPrint *ui;
    SerialObject *serial = nullptr;
    PrintJob *m_job = nullptr;  // made once the file is accepted; released by the destructor
    int secondCount = 0;
    bool isGxFile = false;
    bool singleExtruderFile = true;
    bool cameraHandled = false;
    int m_buildFileNozzleTemp = 0;
    int m_buildFilePlatformTemp = 0;
    int printTime = 0;
    int filamentLength = 0;
    int limitX = 75, limitY = 75, limitZ = 150;
    bool m_loopStopped = false;
    bool m_stopSent = false;       // the stop went to the board link
    bool m_heatWaitShown = false;  // the time row's caption names a heat wait
    QString m_captionStyle;        // the caption's own look, while it does
    bool m_targetsPending = false;  // a sendTargets request not yet run
    QElapsedTimer m_targetsLost;  // since when the board shows none of the job's targets  // the one-second loop ended (over-temperature)
    QPointer<OneLableDialog> m_wait;
    int m_handlerDepth = 0;        // handlers of this page on the stack
    bool m_deleteDeferred = false; // a delete came while one ran
    bool m_closed = false;         // closed: handlers stop touching the job
};
