#pragma once
// The print details: temperatures with their targets, time printed, progress
// and (for gx files) filament, refreshed every 3 seconds; a temperature within
// 5 degrees of its target opens the adjustment dialog when pressed.
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

namespace Ui {
class PrintDetail;
}

class PrintDetail : public QDialog {
    Q_OBJECT
public:
    PrintDetail(bool isGxFile, int materialUsed, QWidget *parent = nullptr);
    ~PrintDetail() override;

    static PrintDetail *instPrintDetail;

    void initView();
    // One refresh of the values (GUI thread).
    void showPrintDetail();

    bool isNozzleAdjustable() const { return nozzleTempAdjustable; }
    bool isPlatformAdjustable() const { return platformTempAdjustable; }

    static constexpr int kRefreshMs = 3000;
    static constexpr int kBand = 5;
    // Whether a current temperature lies within the band around its target.
    static bool withinBand(int target, int current) { return target - current >= -kBand && target - current <= kBand; }
    // The filament length in metres with two decimals (12346 mm -> "12.35").
    static QString metres(int millimetres);

signals:
    void sig_adjustNozzleTempShow();
    void sig_noAdjustNozzleTempShow();
    void sig_adjustPlatformTempShow();
    void sig_noAdjustPlatformTempShow();

private slots:
    void adjustNozzleTempShow();
    void noAdjustNozzleTempShow();
    void adjustPlatformTempShow();
    void noAdjustPlatformTempShow();
    void on_extruderTemp_pressed();
    void on_extruderTargetTemp_pressed();
    void on_platformTemp_pressed();
    void on_platformTargetTemp_pressed();
    void on_back_pressed();

private:
    void openAdjust(bool adjustable, const QString &kind);
    // The heater's flag and the red (or clear) underline of its two labels.
    void setBand(bool nozzle, bool adjustable);

    bool isGxFile;
    int materialUsed;
    Ui::PrintDetail *ui;
    QTimer refreshTimer;
    int buildTime = 0;
    bool nozzleTempAdjustable = false;
    bool platformTempAdjustable = false;
};
