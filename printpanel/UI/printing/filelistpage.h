#pragma once
// What the internal-storage and the USB-disk lists share: the rows, paging in
// a short-click (4 rows) and a long-click multi-select (3 rows) state,
// drawing with thumbnails, select all, delete, and the verified copy of the
// selection to the other storage.
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include "UI/printing/copyrunner.h"

class QTableWidgetItem;
namespace Ui {
class ShowList;
}

struct ItemInfo {
    int type = 2;  // 0 the parent row "..", 1 a directory, 2 a print file
    QString name;
    int selected = 0;
};

class FileListPage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShortRows = 4;
    static constexpr int kLongRows = 3;

    const QList<ItemInfo> &items() const { return allItems; }
    const QString &directory() const { return currentPath; }
    int currentPage() const { return clickMode == 0 ? shortPage : selectPage; }
    bool multiSelect() const { return clickMode == 1; }
    bool copying() const { return copyRun.running(); }

signals:
    void sig_successfulcopyfile();
    void sig_successfuldeletefile();
    void sig_usbDown();

public slots:
    void itemDoClicked(QTableWidgetItem *item);
    void itemDoLongClicked(QTableWidgetItem *item);
    void on_back_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_selectAllBtn_pressed();
    void on_toolButton_pressed();
    void on_copyBtn_pressed();
    void on_delectBtn_pressed();

protected:
    FileListPage(const char *logSource, QString storageRoot, QString copyTargetDir, QWidget *parent);
    ~FileListPage() override;

    // Lists currentPath again: short-click page 1, no selection.
    virtual void relist() = 0;
    // A tap on a print file's start icon.
    virtual void startPrint(const QString &path) = 0;
    // A tap on a directory or parent row.
    virtual void enterDirectory(const ItemInfo &) {}

    // Fills allItems from dir: directories (when wanted) then the "g", "gx"
    // and "gcode" files, each group newest first; shows page 1.
    void listDirectory(const QString &dir, bool withDirectories, int rows);
    void showList();
    void getShowList(int page, int rows);
    void showShortClickPage();
    void showLongCLickPage();
    void oneButtonDialogShow(const QString &text);
    // The disk under a copy left: stop the run and report what did not arrive.
    void stopCopyForUnplug();
    QString rowPath(const ItemInfo &item) const;

    const char *logSource;
    const QString storageRoot;
    const QString copyTargetDir;
    Ui::ShowList *ui;
    QList<ItemInfo> workList;
    QList<ItemInfo> allItems;
    QList<ItemInfo> pageItems;
    QString currentPath;
    bool longClickBusy = false;
    bool relistBusy = false;
    int shortPage = 0;
    int selectPage = 0;
    int clickMode = 0;
    bool allSelected = false;

private slots:
    void copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled);

private:
    int pageCount(int rows) const;
    CopyRunner copyRun;
    PrintFromUsb printCopy;
    QList<CopyFailure> refused;

    friend class ShowUDisk;
};
