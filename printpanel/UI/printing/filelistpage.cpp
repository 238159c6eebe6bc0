/*
 * Lists one directory of a storage in pages and lets the user open, print, mark, copy or delete
 * its files. allItems holds the whole directory and pageItems the visible slice; listDirectory
 * fills the first, getShowList cuts the second and showList draws it, in that order. clickMode 0
 * is the plain list and 1 the marking mode, with a shorter table and its own page number and row
 * count. Marks are kept in allItems, so they survive paging but not a new listing. Copies run in
 * copyRun and end in copyFinished.
 */
#include "UI/printing/filelistpage.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtWidgets/QHeaderView>
#include <algorithm>
#include <iterator>
#include <unistd.h>

#include "Dialog/onebuttondialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/twobuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "UI/printing/buildfilemanage.h"
#include "UI/printing/printinghost.h"
#include "printfile/filemanager.h"
#include "printfile/printfileheader.h"
#include "printfile/storage.h"
#include "resources/resources.h"
#include "ui_showlist.h"

namespace {

const QPoint kWindowPos(0, 30);
constexpr int kRowHeight = 58;
// The widths add up to 240, the full width of the table; a change to one has to be taken from
// another.
constexpr int kColumnWidths[] = {10, 42, 14, 124, 50};
constexpr int kIconColumn = 1;
constexpr int kNameColumn = 3;
constexpr int kStartColumn = 4;
constexpr int kThumbSize = 42;
constexpr int kFallbackSize = 38;
// At 58 pixels a row, 234 pixels hold four whole rows and 174 hold three. The 60 pixels freed at
// the top go to the marking mode's buttons.
const QRect kShortTable(0, 0, 240, 234);
const QRect kLongTable(0, 60, 240, 174);

QString buttonStyle(const QString &normal, const QString &pressed = QString())
{
    QString style = QStringLiteral("QToolButton{border:0px;background:transparent;border-image:url(%1%2);}")
                        .arg(ICON_PATH, normal);
    if (!pressed.isEmpty())
        style += QStringLiteral("QToolButton:pressed{border-image:url(%1%2);}").arg(ICON_PATH, pressed);
    return style;
}

QIcon fallbackIcon()
{
    return QIcon(QPixmap(ICON_PATH + QStringLiteral("G_File.png"))
                     .scaled(kFallbackSize, kFallbackSize, Qt::KeepAspectRatio, Qt::FastTransformation));
}

}  // namespace

FileListPage::FileListPage(const char *source, QString root, QString target, QWidget *parent)
    : QDialog(parent), logSource(source), storageRoot(std::move(root)), copyTargetDir(std::move(target)),
      ui(new Ui::ShowList), currentPath(storageRoot)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(kWindowPos);
    setWindowBackground(this);
    QPalette palette = ui->tableWidget->palette();
    palette.setBrush(QPalette::Base, QBrush(QPixmap(ICON_PATH + QStringLiteral("bg.png"))));
    ui->tableWidget->setPalette(palette);

    QTableWidget *table = ui->tableWidget;
    table->setRowCount(0);
    table->setColumnCount(int(std::size(kColumnWidths)));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // The header's minimum (about 21 pixels with the panel's font) would widen
    // the narrow spacer columns and push the start mark off the 240-pixel screen.
    table->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < int(std::size(kColumnWidths)); ++c)
        table->setColumnWidth(c, kColumnWidths[c]);
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long names lose their middle, never their suffix.
    table->setIconSize(QSize(50, kRowHeight));
    table->setTextElideMode(Qt::ElideMiddle);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);

    connect(&copyRun, &CopyRunner::finished, this, &FileListPage::copyFinished);
    // These connections are resolved by name at run time: renaming a slot or changing its argument
    // still compiles, but the click is no longer delivered. itemLongClicked is not a signal of the
    // stock QTableWidget, so the form has to supply a table class that has it.
    connect(table, SIGNAL(itemClicked(QTableWidgetItem *)), this, SLOT(itemDoClicked(QTableWidgetItem *)));
    connect(table, SIGNAL(itemLongClicked(QTableWidgetItem *)), this, SLOT(itemDoLongClicked(QTableWidgetItem *)));
}

FileListPage::~FileListPage()
{
    // The copy runner stops and joins its worker as it is destroyed (after this body).
    if (ProgressDialog::instProgressDialog) {
        // The runner sends no finished signal when it is destroyed, so the progress dialog has to
        // be closed here.
        ProgressDialog::instProgressDialog->close();
        ProgressDialog::instProgressDialog = nullptr;
    }
    delete ui;
}

// Callers must test for an empty result, which stands for a name that was refused because it leads
// out of the storage.
QString FileListPage::rowPath(const ItemInfo &item) const
{
    return storageChildPath(storageRoot, currentPath, item.name);
}

void FileListPage::listDirectory(const QString &dir, bool withDirectories, int rows)
{
    qCritical() << logSource << "listDirectory" << dir;
    // Goes back to the plain mode and page 0; together with the clear below, this drops all marks.
    showShortClickPage();
    currentPath = dir;
    allItems.clear();
    // Canonical paths are compared so that a link or a different spelling of the root is still
    // recognised as the root, where no way up is offered.
    const QString root = QFileInfo(storageRoot).canonicalFilePath();
    // Type 0 is the way up, 1 a folder and 2 a print file. Copy and delete take type 2 only.
    if (withDirectories && QFileInfo(currentPath).canonicalFilePath() != root)
        allItems.append({0, QStringLiteral(".."), 0});
    // The one-letter suffix has to stay first: the test of suffix[1] recognises it as the pass
    // that adds the folders. The list therefore runs from folders through g and gx to gcode files.
    for (const char *suffix : {"g", "gx", "gcode"}) {
        const QList<QFileInfo> entries = FileManager::checkNeedFileOut(currentPath, QLatin1String(suffix), false);
        for (int i = 0; i < entries.size(); ++i) {
            const QFileInfo &entry = entries.at(i);
            // Entries below dirCount are the folders at the front of the result. The count is read
            // here, before the call for the next suffix.
            if (i < FileManager::dirCount) {
                // Directories come with the first listing only.
                if (withDirectories && suffix[1] == '\0' && entry.fileName() != QLatin1String(".."))
                    allItems.append({1, entry.fileName(), 0});
                continue;
            }
            qDebug() << logSource << "listDirectory" << entry.fileName() << "/t/t/t" << entry.size();
            allItems.append({2, entry.fileName(), 0});
        }
    }
    getShowList(0, rows);
    showList();
}

int FileListPage::pageCount(int rows) const
{
    // Rounds up: with 4 rows, 8 items make 2 pages and 9 make 3. An empty list still counts as one
    // page, so the label reads 1/1.
    return allItems.isEmpty() ? 1 : (allItems.size() - 1) / rows + 1;
}

void FileListPage::getShowList(int page, int rows)
{
    // mid shortens the last page by itself. pageItems is a copy, so a mark has to be written to
    // both lists.
    pageItems = allItems.mid(page * rows, rows);
    const bool hasPrevious = page > 0;
    ui->up->setEnabled(hasPrevious);
    ui->up->setStyleSheet(hasPrevious ? buttonStyle(QStringLiteral("Previous.png"), QStringLiteral("Previous_c.png"))
                                      : buttonStyle(QStringLiteral("Previous_d.png")));
    // With 9 items and 4 rows, page 1 has 5 items from its start onwards and so a next page; page
    // 2 has 1 and no next.
    const bool hasNext = rows < allItems.size() - page * rows;
    ui->down->setEnabled(hasNext);
    ui->down->setStyleSheet(hasNext ? buttonStyle(QStringLiteral("Next.png"), QStringLiteral("Next_c.png"))
                                    : buttonStyle(QStringLiteral("Next_d.png")));
}

void FileListPage::showList()
{
    QTableWidget *table = ui->tableWidget;
    // Deletes the old cells, so a QTableWidgetItem pointer taken earlier is invalid from here on.
    table->clear();
    table->setRowCount(pageItems.size());
    for (int row = 0; row < pageItems.size(); ++row) {
        const ItemInfo &item = pageItems.at(row);
        table->setRowHeight(row, kRowHeight);
        auto *iconItem = new QTableWidgetItem();
        auto *markItem = new QTableWidgetItem();
        if (item.type != 2) {
            iconItem->setIcon(QIcon(ICON_PATH + QStringLiteral("Folder.png")));
        } else {
            // Thumbnails are read from the files again at each redraw, but just for the rows of
            // the visible page.
            QPixmap thumb;
            const QString path = rowPath(item);
            if (printFileSuffix(item.name) == QLatin1String("gx") && !path.isEmpty())
                thumb = BuildFileManage::getPixmap(path, kThumbSize, kThumbSize);
            iconItem->setIcon(thumb.isNull() ? fallbackIcon() : QIcon(thumb));
            if (clickMode == 1)
                markItem->setIcon(QIcon(ICON_PATH + (item.selected ? QStringLiteral("Select_h.png")
                                                                   : QStringLiteral("Select.png"))));
            else
                markItem->setIcon(QIcon(ICON_PATH + QStringLiteral("Start.png")));
        }
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral(" ")));
        table->setItem(row, kIconColumn, iconItem);
        table->setItem(row, 2, new QTableWidgetItem(QStringLiteral(" ")));
        table->setItem(row, kNameColumn, new QTableWidgetItem(item.name));
        table->setItem(row, kStartColumn, markItem);
    }
    if (clickMode == 1 && !allItems.isEmpty()) {
        // Looks at all pages, not just the visible one. Folders are passed over, so a directory
        // that holds nothing but folders counts as fully selected.
        allSelected = std::all_of(allItems.begin(), allItems.end(),
                                  [](const ItemInfo &i) { return i.type != 2 || i.selected == 1; });
        ui->selectAllBtn->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;background:transparent;image:url(%1%2);}")
                .arg(ICON_PATH, allSelected ? QStringLiteral("Select_h.png") : QStringLiteral("Select.png")));
    }
    const int rows = clickMode == 0 ? kShortRows : kLongRows;
    ui->label->setText(QStringLiteral("%1/%2").arg(currentPage() + 1).arg(pageCount(rows)));
}

// Changes the layout and the page numbers only; the rows are not refilled, so getShowList and
// showList have to follow.
void FileListPage::showShortClickPage()
{
    shortPage = selectPage = 0;
    clickMode = 0;
    ui->longClickWidget->hide();
    ui->tableWidget->setGeometry(kShortTable);
    ui->back->setStyleSheet(buttonStyle(QStringLiteral("Back.png"), QStringLiteral("Back_c.png")));
}

// Leaves selectPage to the caller, which must work it out and cut the page again because the
// shorter table holds fewer rows.
void FileListPage::showLongCLickPage()
{
    clickMode = 1;
    ui->longClickWidget->show();
    ui->tableWidget->setGeometry(kLongTable);
    ui->back->setStyleSheet(buttonStyle(QStringLiteral("cancel.png"), QStringLiteral("cancel_c.png")));
}

void FileListPage::itemDoClicked(QTableWidgetItem *item)
{
    qCritical() << logSource << "itemDoClicked";
    if (!item)
        return;
    // In marking mode a plain tap toggles the mark, just as a long press does.
    if (clickMode == 1) {
        itemDoLongClicked(item);
        return;
    }
    const int row = item->row();
    if (row < 0 || row >= pageItems.size())
        return;
    // A copy, because entering a directory can refill pageItems while the entry is still in use.
    const ItemInfo info = pageItems.at(row);
    if (info.type != 2) {
        enterDirectory(info);
        return;
    }
    const QString path = rowPath(info);
    if (path.isEmpty()) {
        qCritical() << logSource << "itemDoClicked" << "refused name" << info.name;
        return;
    }
    // A tap on the start mark prints at once; elsewhere in the row it opens the file page, unless
    // one is open already.
    if (item->column() == kStartColumn) {
        startPrint(path);
        return;
    }
    if (!BuildFileManage::instBuildFileManage)
        (new BuildFileManage(path, nullptr))->show();
}

void FileListPage::itemDoLongClicked(QTableWidgetItem *item)
{
    qCritical() << logSource << "itemDoLongClicked";
    // Ignores a press that arrives while an earlier one is still being handled; the back button
    // respects the same flag.
    if (longClickBusy || !item)
        return;
    longClickBusy = true;
    // Taken before the redraw below, which deletes the item.
    int row = item->row();
    if (clickMode == 0) {
        showLongCLickPage();
        // Finds the pressed entry again in the shorter pages. With 4 and 3 rows, row 2 of page 1
        // is entry 6, which becomes row 0 of page 2.
        const int index = shortPage * kShortRows + row;
        selectPage = index / kLongRows;
        row = index % kLongRows;
        getShowList(selectPage, kLongRows);
    }
    if (row >= 0 && row < pageItems.size()) {
        // Flips 0 and 1. The visible copy is what gets drawn, while the one in allItems is what
        // paging, copy and delete read. A folder's flag flips too, but no mark is drawn for it and
        // it is skipped when files are gathered.
        const int value = 1 - pageItems[row].selected;
        pageItems[row].selected = value;
        allItems[selectPage * kLongRows + row].selected = value;
    }
    showList();
    longClickBusy = false;
}

void FileListPage::on_back_pressed()
{
    qCritical() << logSource << "on_back_pressed";
    if (longClickBusy || relistBusy)
        return;
    // In marking mode the same button shows the cancel picture and relists instead of closing the
    // page.
    if (clickMode == 0) {
        close();
        return;
    }
    relistBusy = true;
    relist();
    relistBusy = false;
}

void FileListPage::on_up_pressed()
{
    qCritical() << logSource << "on_up_pressed";
    if (!acceptGuardedPress())
        return;
    // A reference, so that the step below changes the page number of the current mode and leaves
    // the other alone.
    int &page = clickMode == 0 ? shortPage : selectPage;
    const int rows = clickMode == 0 ? kShortRows : kLongRows;
    if (page > 0) {
        --page;
        getShowList(page, rows);
        showList();
    }
}

void FileListPage::on_down_pressed()
{
    qCritical() << logSource << "on_down_pressed";
    if (!acceptGuardedPress())
        return;
    int &page = clickMode == 0 ? shortPage : selectPage;
    const int rows = clickMode == 0 ? kShortRows : kLongRows;
    // The last page index for 9 items and 4 rows is 8 / 4 = 2. For an empty list -1 / 4 truncates
    // to 0, so there is no step either.
    if (page < (allItems.size() - 1) / rows) {
        ++page;
        getShowList(page, rows);
        showList();
    }
}

void FileListPage::on_selectAllBtn_pressed()
{
    qCritical() << logSource << "on_selectAllBtn_pressed";
    // showList has set this from the actual marks, so a press on a partly marked list marks all
    // files and a press on a fully marked one clears them.
    allSelected = !allSelected;
    for (QList<ItemInfo> *list : {&allItems, &pageItems})
        for (ItemInfo &i : *list)
            if (!allSelected)
                i.selected = 0;
            else if (i.type == 2)
                i.selected = 1;
    showList();
}

void FileListPage::on_toolButton_pressed()
{
    qCritical() << logSource << "on_toolButton_pressed";
    on_selectAllBtn_pressed();
}

void FileListPage::on_delectBtn_pressed()
{
    qCritical() << logSource << "on_delectBtn_pressed";
    ui->delectBtn->setStyleSheet(buttonStyle(QStringLiteral("delete_c.png")));
    // Gathers the marked files of all pages before the question is asked, because events handled
    // while it is open may change allItems.
    workList.clear();
    for (const ItemInfo &i : allItems)
        if (i.selected == 1 && i.type == 2)
            workList.append(i);
    // The page can be deleted while the question is open. confirmDelete then returns false, and
    // the check at the end keeps ui from being used.
    QPointer<FileListPage> self(this);
    if (!workList.isEmpty()) {
        if (confirmDelete(this)) {
            for (const ItemInfo &i : workList) {
                const QString path = rowPath(i);
                if (path.isEmpty()) {
                    qCritical() << logSource << "on_delectBtn_pressed" << "refused name" << i.name;
                    continue;
                }
                // A link whose target is missing does not count as a file, hence the second test.
                // Removing a link leaves its target in place, and real folders are not touched.
                if (QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) {
                    qDebug() << logSource << "remove file: " << path;
                    QFile::remove(path);
                }
            }
            ::sync();
            // Sent after the removals and the sync, so a receiver that reads the directory sees
            // the result.
            emit sig_successfuldeletefile();
            relist();
        }
    }
    if (self)
        ui->delectBtn->setStyleSheet(buttonStyle(QStringLiteral("delete.png")));
}

void FileListPage::on_copyBtn_pressed()
{
    qCritical() << logSource << "on_copyBtn_pressed";
    if (copyRun.running())
        return;
    workList.clear();
    refused.clear();
    QList<CopyItem> items;
    for (const ItemInfo &i : allItems) {
        if (i.selected != 1 || i.type != 2)
            continue;
        workList.append(i);
        const QString source = rowPath(i);
        const QString destination = storageChildPath(copyTargetDir, copyTargetDir, i.name);
        // A refused name does not hold up the others; it is set aside here and reported with the
        // run's own failures in copyFinished.
        if (source.isEmpty() || destination.isEmpty())
            refused.append({i.name, tr("refused: the name leads out of the storage")});
        else
            items.append({source, destination});
    }
    if (workList.isEmpty())
        return;
    // Nothing is removed before the space is known to suffice.
    const qint64 needed = FileCopyJob::bytesNeeded(items);
    const qint64 free = freeSpace(copyTargetDir);
    if (free < needed) {
        oneButtonDialogShow(tr("Storage space is not enough"));
        return;
    }
    copyRun.startWithProgress(items);
    // The run has its own list of full paths, so relisting does not disturb it.
    relist();
}

void FileListPage::copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled)
{
    qCritical() << logSource << "copyFinished" << copied << CopyRunner::describe(failures);
    // Sent on a cancel and on a failure as well, since some files may have been copied before the
    // run ended.
    emit sig_successfulcopyfile();
    const QList<CopyFailure> all = refused + failures;
    refused.clear();
    // After a cancel the refused names are dropped too, without a notice.
    if (userCancelled)
        return;
    if (all.isEmpty())
        oneButtonDialogShow(tr("Copy completed"));
    else
        oneButtonDialogShow(tr("Copy failed:") + QLatin1Char('\n') + CopyRunner::noticeText(all));
}

// copyFinished runs before this returns if a copy was active, and it shows a notice because an
// unplug does not count as a cancel.
void FileListPage::stopCopyForUnplug() { copyRun.stopForUnplug(); }

void FileListPage::oneButtonDialogShow(const QString &text)
{
    showNotice(text);
    // Paints the page at once instead of waiting for the event loop.
    repaint();
}
