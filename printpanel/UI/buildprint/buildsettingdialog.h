#pragma once
// The in-print menu over the whole screen: change filament, the chamber light
// and the print details; a touch outside its box closes it.
#include <QtWidgets/QDialog>

class QToolButton;
class QWidget;
class SerialObject;

class BuildSettingDialog : public QDialog {
    Q_OBJECT
public:
    BuildSettingDialog(bool paused, bool isGxFile, int filamentLength, QWidget *parent = nullptr);
    ~BuildSettingDialog() override;

    // The open menu; its opener sets it, the destructor clears it.
    static BuildSettingDialog *instbuildSettingDialog;

    bool isLightOff() const { return lightOff != 0; }

private slots:
    void on_filament_pressed();
    void on_lightStatus_pressed();
    void on_printDetail_pressed();
    void on_cancel_pressed();

private:
    void showLight();

    struct Widgets {
        QWidget *widget;
        QToolButton *lightStatus;
        QToolButton *filament;
        QToolButton *printDetail;
        QToolButton *cancel;
    };

    bool paused;
    bool isGxFile;
    int filamentLength;
    SerialObject *serial;
    int lightOff = 0;
    Widgets *ui;
};
