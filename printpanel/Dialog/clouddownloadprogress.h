#pragma once
// The progress of a cloud job's download: the job's file name, a text and a
// bar. The main window opens it when a cloud client starts a download, moves
// the bar and closes it at the download's end.
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class CloudDownLoadProgress;
}

class CloudDownLoadProgress : public QDialog {
    Q_OBJECT
public:
    CloudDownLoadProgress(QString title, QString text, QWidget *parent = nullptr);
    ~CloudDownLoadProgress() override;
    void setTitle(QString title);
    void setLabelText(QString text);
    void setMax(int max);
    // Repaints at once, so the bar moves while the GUI thread stays busy.
    void setValue(int value);
    int value() const;
    // The title as shown (elided when too wide), for tests and screenshots.
    QString shownTitle() const;

    // The open dialog, or null.
    static CloudDownLoadProgress *instCloudDownLoadProgress;

private:
    Ui::CloudDownLoadProgress *ui;
};
