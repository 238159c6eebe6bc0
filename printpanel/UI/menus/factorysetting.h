#pragma once
// The factory reset: after a confirmation, the cloud services stop and forget
// their pairings, the switches go back to their factory values, Polar Cloud
// gets a new key pair and the language becomes English at once.
#include <QtWidgets/QDialog>

class QLabel;
class QToolButton;
class QWidget;

class FactorySetting : public QDialog {
    Q_OBJECT
public:
    explicit FactorySetting(QWidget *parent = nullptr);
    ~FactorySetting() override;

    static FactorySetting *instFactorySetting;
    // Polar Cloud gets this long to answer the unregistration (s, time-scaled).
    static constexpr int kPolarWaitSeconds = 10;
    // How long the system image's key-pair script may take (ms, time-scaled).
    static constexpr int kKeyScriptTimeoutMs = 120000;

    int resetStep = 0;

signals:
    void translatorChanged();

private slots:
    void on_back_pressed();
    void on_start_stop_pressed();

private:
    void resetSequence();
    // Runs the key-pair script off the GUI thread; true when it ended well.
    bool makeKeyPair();

    QWidget *widgetBack;
    QToolButton *back;
    QToolButton *start_stop;
    QLabel *title;
    QLabel *label;
};
