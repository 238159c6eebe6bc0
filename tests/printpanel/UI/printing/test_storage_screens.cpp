// The storage chooser, both lists and the file page, with real files in a
// private root and USB events from the real HotPlug.
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontMetrics>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include "Execute/onetimesclicked.h"
#include "Dialog/dialogwindow.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/twobuttondialog.h"
#include "UI/printing/build.h"
#include "UI/printing/buildfilemanage.h"
#include "UI/printing/copyrunner.h"
#include "UI/printing/printinghost.h"
#include "UI/printing/showtfcard.h"
#include "UI/printing/showudisk.h"
#include "fixtures.h"
#include "moniters/Monitor.h"
#include "screen_support.h"

namespace {

// Writes a file and sets its modification time back by ageSeconds, so a larger number means an
// older file: 200 sorts as older than 10. The lists order by this time, which is why tests that
// check an order give distinct ages. A failed ASSERT leaves only this helper, not the calling
// test.
void makeFile(const QString &path, const QByteArray &bytes, int ageSeconds = 0)
{
    ASSERT_TRUE(writeFile(path, bytes));
    QFile f(path);
    // The file must be open for setFileTime(), and ReadWrite opens it without truncating the bytes
    // just written.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Takes the names from the page's whole item list, in list order, not just from the rows of the
// page now shown.
QStringList names(const FileListPage &page)
{
    QStringList out;
    for (const ItemInfo &i : page.items())
        out << i.name;
    return out;
}

// The name must belong to a QLabel somewhere below w, as the result of the search is used
// directly.
QString labelText(QWidget *w, const char *name) { return child<QLabel>(w, name)->text(); }

// Presses a button through its slot; by default waits until the button guard
// takes presses again.
void press(QWidget *w, const char *name, bool settle = true)
{
    // The slot is looked up by name, so "copyBtn" runs on_copyBtn_pressed(). Widget and test share
    // a thread, so the slot runs directly and has returned before the wait below begins.
    QMetaObject::invokeMethod(w, (QByteArray("on_") + name + "_pressed").constData());
    // The wait keeps the event loop turning, so work started by the press, even a whole copy, may
    // finish within it. Pass false for settle where the test has to catch the copy still running.
    if (settle)
        QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000);
}

// Each test gets a new object of this class, and with it a new fixture: both storages start empty,
// with no disk mounted and no screen left from the test before.
class StorageScreens : public ::testing::Test {
protected:
    StorageFixture fx;
};

TEST_F(StorageScreens, ChooserShowsSpaceAndFollowsTheDisk)
{
    auto *build = new Build();
    Build::instBuild = build;
    build->show();
    EXPECT_TRUE(labelText(build, "labelMemoryAvailCapacity").endsWith("GB"));
    EXPECT_EQ(labelText(build, "labelUpanStatus"), "Not Available");
    EXPECT_FALSE(child<QProgressBar>(build, "progressBarUpan")->isVisible());

    // No disk is mounted yet, so the press has to end in a notice and must not create the list
    // page.
    press(build, "showUDisk");
    EXPECT_TRUE(noticeText().contains("Please insert USB Disk !"));
    EXPECT_EQ(ShowUDisk::instShowUDisk, nullptr);

    // The open chooser has to change by itself: the space bar takes the place of the status text,
    // and the same button now opens the list.
    fx.plug();
    ASSERT_TRUE(waitFor([&] { return child<QProgressBar>(build, "progressBarUpan")->isVisible(); }));
    EXPECT_FALSE(child<QLabel>(build, "labelUpanStatus")->isVisible());
    EXPECT_TRUE(labelText(build, "labelUpanAvailCapacity").endsWith("GB"));
    press(build, "showUDisk");
    EXPECT_NE(ShowUDisk::instShowUDisk, nullptr);

    fx.unplug();
    ASSERT_TRUE(waitFor([&] { return child<QLabel>(build, "labelUpanStatus")->isVisible(); }));
    EXPECT_EQ(child<QProgressBar>(build, "progressBarUpan")->value(), 0);
    // The list follows the disk too: it closes itself.
    ASSERT_TRUE(waitFor([] { return ShowUDisk::instShowUDisk == nullptr; }));
    // The closed list has taken back its hot-plug callback, so the one left belongs to the
    // chooser. It goes when the chooser is deleted, which brings the count to 0 below.
    EXPECT_EQ(fx.monitor->hotPlug->upCallBackCount(), 1);
    build->close();
    // Closing only asks for the deletion; it has to be carried out here before instBuild and the
    // callback count can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Build::instBuild, nullptr);
    EXPECT_EQ(fx.monitor->hotPlug->upCallBackCount(), 0);
}

TEST_F(StorageScreens, InternalListOrderPagingAndLongPress)
{
    makeFile(fx.data + "/a.gcode", "G1\n", 10);
    makeFile(fx.data + "/b.g", "G1\n", 100);
    makeFile(fx.data + "/c.gx", "G1\n", 200);
    makeFile(fx.data + "/d.GX", "G1\n", 5);
    QDir(fx.data).mkdir("sub");
    auto *list = new ShowTFCard();
    // Age alone would put a.gcode first, yet it comes last: .g and .gx files go before .gcode, and
    // within them the newer b.g (100 s) goes before c.gx (200 s). The upper-case d.GX and the
    // directory are not listed.
    EXPECT_EQ(names(*list), QStringList({"b.g", "c.gx", "a.gcode"}));
    EXPECT_EQ(labelText(list, "label"), "1/1");
    // The copy button follows the disk without leaving the page.
    auto *copy = child<QToolButton>(list, "copyBtn");
    EXPECT_TRUE(copy->isHidden());
    fx.plug();
    ASSERT_TRUE(waitFor([&] { return !copy->isHidden(); }));
    fx.unplug();
    ASSERT_TRUE(waitFor([&] { return copy->isHidden(); }));
    list->close();
    closeAllScreens();

    for (int i = 0; i < 9; ++i)
        makeFile(fx.data + QString("/f%1.g").arg(i), "G1\n", 1000 + i);
    list = new ShowTFCard();
    // Three files listed before plus nine new ones make 12. At four rows a page that is 12 / 4 = 3
    // pages, hence "1/3".
    ASSERT_EQ(list->items().size(), 12);
    EXPECT_EQ(labelText(list, "label"), "1/3");
    press(list, "down");
    press(list, "down");
    EXPECT_EQ(labelText(list, "label"), "3/3");
    EXPECT_FALSE(child<QToolButton>(list, "down")->isEnabled());
    press(list, "up");
    press(list, "up");
    // A long press on the second row of page 2 (index 5): long-click page 2, its third row.
    press(list, "down");
    auto *table = child<QTableWidget>(list, "tableWidget");
    // Row 1 of page 2 is index 1 * 4 + 1 = 5. Selection mode shows three rows a page, so there are
    // 12 / 3 = 4 pages, and index 5 = 1 * 3 + 2 now sits on page 2 in row 2. The page number is
    // worked out again so that the pressed file stays in view.
    list->itemDoLongClicked(table->item(1, 3));
    EXPECT_TRUE(list->multiSelect());
    EXPECT_EQ(labelText(list, "label"), "2/4");
    EXPECT_EQ(list->items().at(5).selected, 1);
    list->itemDoClicked(table->item(2, 3));  // a tap toggles it back
    EXPECT_EQ(list->items().at(5).selected, 0);
    // Select all covers all 12 items, not just the three in view, and leaving the mode with "back"
    // clears every mark again.
    press(list, "selectAllBtn");
    for (const ItemInfo &i : list->items())
        EXPECT_EQ(i.selected, 1);
    press(list, "back");
    EXPECT_FALSE(list->multiSelect());
    for (const ItemInfo &i : list->items())
        EXPECT_EQ(i.selected, 0);
}

TEST_F(StorageScreens, InternalListCopiesSelectionToTheDiskVerified)
{
    fx.usbMounted = true;
    const QByteArray one = patternBytes(300000), two = patternBytes(5000);
    makeFile(fx.data + "/one.gx", one, 10);
    makeFile(fx.data + "/two.gcode", two, 20);
    // The disk already holds a different two.gcode, so the copy has to replace it, not skip it or
    // add to it.
    makeFile(fx.media + "/two.gcode", "an older file");
    auto *list = new ShowTFCard();
    list->show();
    press(list, "selectAllBtn");
    press(list, "copyBtn");
    // copying() turns false only at the end of the run, so the notice, the closed progress dialog
    // and the bytes are checked after this wait.
    ASSERT_TRUE(waitFor([&] { return !list->copying(); }));
    EXPECT_EQ(noticeText(), "Copy completed");
    EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
    EXPECT_EQ(readFileBytes(fx.media + "/one.gx"), one);
    EXPECT_EQ(readFileBytes(fx.media + "/two.gcode"), two);
}

TEST_F(StorageScreens, UnplugDuringCopyStopsAndLeavesNoPartialFile)
{
    fx.plug();
    // 48 << 20 is 50331648 bytes, large enough for the copy to be still running when the press
    // returns. The small file of the same name on the internal side shows what happens to a target
    // that is to be replaced.
    makeFile(fx.media + "/huge.gcode", patternBytes(48 << 20));
    makeFile(fx.data + "/huge.gcode", "kept until the copy starts");
    auto *list = new ShowUDisk();
    list->show();
    ASSERT_EQ(names(*list), QStringList({"huge.gcode"}));
    press(list, "selectAllBtn");
    press(list, "copyBtn", false);  // the disk leaves while the copy runs
    ASSERT_TRUE(list->copying());
    fx.unplug();
    // The page closes itself when the disk leaves. The failure notice is a window of its own and
    // can still be read afterwards.
    ASSERT_TRUE(waitFor([] { return ShowUDisk::instShowUDisk == nullptr; }));
    EXPECT_TRUE(noticeText().startsWith("Copy failed:")) << noticeText().toStdString();
    EXPECT_TRUE(noticeText().contains("huge.gcode"));
    // No partial copy is left; the older file of the same name goes only once
    // the copy has begun, so a quick unplug may leave it whole.
    const QStringList left = QDir(fx.data).entryList(QDir::Files | QDir::Hidden);
    if (!left.isEmpty()) {
        EXPECT_EQ(left, QStringList({"huge.gcode"}));
        EXPECT_EQ(readFileBytes(fx.data + "/huge.gcode"), QByteArray("kept until the copy starts"));
    }
}

TEST_F(StorageScreens, UsbListWalksDirectoriesAndPrintsFromAVerifiedCopy)
{
    fx.plug();
    QDir(fx.media).mkpath("models/inner");
    makeFile(fx.media + "/models/ring.gcode", patternBytes(20000));
    makeFile(fx.media + "/top.g", "G1\n");
    auto *list = new ShowUDisk();
    list->show();
    EXPECT_EQ(names(*list), QStringList({"models", "top.g"}));
    auto *table = child<QTableWidget>(list, "tableWidget");
    // Column 3 opens the row's entry; for a directory the same page is filled again in place.
    // Below the root ".." comes first, then directories, then files, so ring.gcode is in row 2.
    list->itemDoClicked(table->item(0, 3));
    EXPECT_EQ(names(*list), QStringList({"..", "inner", "ring.gcode"}));

    QSignalSpy prints(PrintingHost::instance(), &PrintingHost::printRequested);
    list->itemDoClicked(table->item(2, 4));  // the start icon
    // A print from the disk starts only after the file is copied to the internal storage. The
    // signal therefore comes later and carries the path under data, not the one on the disk.
    ASSERT_TRUE(waitFor([&] { return prints.count() == 1; }));
    EXPECT_EQ(prints.at(0).at(0).toString(), fx.data + "/ring.gcode");
    EXPECT_EQ(readFileBytes(fx.data + "/ring.gcode"), readFileBytes(fx.media + "/models/ring.gcode"));

    // Rows are filled anew on each change of directory, so the item is fetched from the table
    // again and not kept. At the root no ".." is offered, and "models" is first.
    list->itemDoClicked(table->item(0, 3));  // ".." back to the root
    EXPECT_EQ(list->directory(), fx.media);
    EXPECT_EQ(names(*list).first(), "models");
}

TEST_F(StorageScreens, NamesLeadingOutOfTheStorageAreRefused)
{
    fx.plug();
    // A sibling of the data directory, so it lies in neither storage. The link to it on the disk
    // has a harmless name, and only resolving it shows that it leads out.
    const QString outside = QFileInfo(fx.data).absolutePath() + "/secret.gcode";
    makeFile(outside, "M104 S200\n");
    ASSERT_TRUE(QFile::link(outside, fx.media + "/link.gcode"));
    auto *list = new ShowUDisk();
    ASSERT_EQ(names(*list), QStringList({"link.gcode"}));
    auto *table = child<QTableWidget>(list, "tableWidget");
    // The link is listed, but a tap must not open a file page for it.
    list->itemDoClicked(table->item(0, 3));
    EXPECT_EQ(BuildFileManage::instBuildFileManage, nullptr);
    press(list, "selectAllBtn");
    press(list, "copyBtn");
    ASSERT_TRUE(waitFor([&] { return !list->copying(); }));
    EXPECT_TRUE(noticeText().contains("link.gcode"));
    EXPECT_FALSE(QFile::exists(fx.data + "/link.gcode"));
    press(list, "delectBtn");
    // Whatever the delete does with the link, the file it points to must stay.
    EXPECT_TRUE(QFile::exists(outside));
}

// A copy run in which every file fails, each with a name as long as the file
// system holds: the notice names each by its start and its end, and shows its
// whole text inside the screen.
TEST_F(StorageScreens, ACopyFailureNoticeShowsItsWholeText)
{
    fx.plug();
    const QString outside = QFileInfo(fx.data).absolutePath() + "/secret.gcode";
    makeFile(outside, "M104 S200\n");
    QStringList longNames;
    // Each name is 249 equal letters plus the six of ".gcode", 255 bytes in all. A different
    // letter for each file lets the notice be checked name by name.
    for (int i = 0; i < 9; ++i) {
        const QString name = QString(249, QLatin1Char('a' + i)) + QStringLiteral(".gcode");
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        ASSERT_TRUE(QFile::link(outside, fx.media + "/" + name));  // refused: it leads out of the disk
        longNames << name;
    }
    auto *list = new ShowUDisk();
    list->show();
    press(list, "selectAllBtn");
    press(list, "copyBtn");
    ASSERT_TRUE(waitFor([&] { return !list->copying(); }));
    OneButtonDialog *notice = OneButtonDialog::instOneButtonDialog;
    ASSERT_NE(notice, nullptr);
    const QString text = noticeText();
    EXPECT_TRUE(text.startsWith("Copy failed:\nrefused: the name leads out of the storage:\n")) << text.toStdString();
    // Nine files fail and the notice ends in "(+1)", so eight are named and one is only counted.
    // The index also requires that they are named in the order a, b, c and so on.
    for (int i = 0; i < CopyRunner::kNoticeFailures; ++i) {
        EXPECT_TRUE(text.contains(longNames[i].left(10))) << i;
        // The last nine characters are three letters and ".gcode"; the line break after them shows
        // that the shortened name keeps its suffix and ends its line.
        EXPECT_TRUE(text.contains(longNames[i].right(9) + "\n")) << i;
    }
    EXPECT_TRUE(text.endsWith(QStringLiteral("\u2026 (+1)"))) << text.toStdString();
    // Shown whole: every line within the label's width, all of them within its height.
    QLabel *label = child<QLabel>(notice, "label");
    QWidget *box = child<QWidget>(notice, "widget");
    // Measures the text as it is laid out: the lines are split for the label's own font and width,
    // then none may be wider than the label, and their total height must fit as well.
    for (const QString &line : wrappedLines(label->text(), label->font(), label->width()))
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(line), label->width()) << line.toStdString();
    EXPECT_LE(labelTextHeight(label), label->height());
    EXPECT_GE(box->y(), 0);
    // bottom() is the last row inside the box, y + height - 1, so a box that just fits ends at the
    // notice's height minus 1.
    EXPECT_LE(box->geometry().bottom(), notice->height() - 1);
    EXPECT_FALSE(QFile::exists(fx.data + "/" + longNames[0]));
}

TEST_F(StorageScreens, FilePageShowsHeaderValuesAndCopies)
{
    GxSpec gx;
    // Only the picture is set here; the time and material texts expected below come from the
    // default values of GxSpec.
    gx.firstImage = pngBytes(60, 30, Qt::red);
    makeFile(fx.data + "/part.gx", gxBytes(gx));
    auto *page = new BuildFileManage(fx.data + "/part.gx");
    page->show();
    EXPECT_TRUE(page->isGxFile);
    EXPECT_EQ(labelText(page, "labelTatleTime"), "1 h 2 min");
    EXPECT_EQ(labelText(page, "labelUsedMaterial"), "1.23 M");
    EXPECT_FALSE(child<QLabel>(page, "thumbnails")->pixmap(Qt::ReturnByValue).isNull());

    press(page, "copyFile");
    EXPECT_EQ(noticeText(), "Please insert USB Disk !");
    // Set without an event: the page must ask for the disk at the moment of the press, not
    // remember the earlier answer.
    fx.usbMounted = true;
    press(page, "copyFile");
    ASSERT_TRUE(waitFor([&] { return !page->copying(); }));
    EXPECT_EQ(noticeText(), "Copy completed");
    EXPECT_EQ(readFileBytes(fx.media + "/part.gx"), readFileBytes(fx.data + "/part.gx"));

    QSignalSpy prints(PrintingHost::instance(), &PrintingHost::printRequested);
    // The file is already internal, so the request comes during the press with the file's own
    // path, and no copy has to be waited for.
    press(page, "buildPrint");
    ASSERT_EQ(prints.count(), 1);
    EXPECT_EQ(prints.at(0).at(0).toString(), fx.data + "/part.gx");
    page->close();
    // Clears the "Copy completed" notice and the first page before a second page is opened.
    closeAllScreens();

    makeFile(fx.data + "/plain.g", "G1\n");
    page = new BuildFileManage(fx.data + "/plain.g");
    page->show();
    // A plain .g file has no header to take values from, so the time button stays hidden and the
    // label empty.
    EXPECT_FALSE(child<QToolButton>(page, "showTimeBtn")->isVisible());
    EXPECT_EQ(labelText(page, "labelTatleTime"), "");
}

TEST_F(StorageScreens, ClosingTheFilePageStopsItsCopy)
{
    fx.usbMounted = true;
    makeFile(fx.data + "/huge.g", patternBytes(48 << 20));
    auto *page = new BuildFileManage(fx.data + "/huge.g");
    page->show();
    press(page, "copyFile", false);
    ASSERT_TRUE(page->copying());
    page->close();
    // The deletion runs here, and the directory is read straight after without a wait. The copy
    // must therefore have stopped and removed its partial file by the time the page is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BuildFileManage::instBuildFileManage, nullptr);
    EXPECT_EQ(QDir(fx.media).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(StorageScreens, FilePageOfADiskFileClosesWhenTheDiskLeaves)
{
    fx.plug();
    makeFile(fx.media + "/m.gcode", "G1\n");
    auto *page = new BuildFileManage(fx.media + "/m.gcode");
    page->show();
    // The page knows from the path that its file is on the disk; such a page cannot stay open once
    // the disk has left.
    EXPECT_TRUE(page->onUsbDisk);
    fx.unplug();
    ASSERT_TRUE(waitFor([] { return BuildFileManage::instBuildFileManage == nullptr; }));
}

}  // namespace

namespace {

TEST_F(StorageScreens, ClosingTheProgressDialogCancelsWithoutAPartialFile)
{
    fx.usbMounted = true;
    makeFile(fx.data + "/huge.g", patternBytes(48 << 20));
    auto *list = new ShowTFCard();
    list->show();
    press(list, "selectAllBtn");
    press(list, "copyBtn", false);
    ASSERT_TRUE(list->copying());
    ASSERT_NE(ProgressDialog::instProgressDialog, nullptr);
    ProgressDialog::instProgressDialog->close();  // its button: the user's cancel
    // The run ends a little after the dialog closes, so wait for it. A cancel is the user's own
    // wish and brings no notice, unlike an unplugged disk.
    ASSERT_TRUE(waitFor([&] { return !list->copying(); }));
    EXPECT_EQ(noticeText(), "");
    EXPECT_EQ(QDir(fx.media).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace


namespace {

// The USB disk as a small file system of its own: a refused copy keeps the
// disk's file of the same name.
TEST_F(StorageScreens, NotEnoughSpaceRemovesNothing)
{
    // Mounted over the media directory before any file is put there, since files written earlier
    // would be hidden beneath it. Mounting needs rights that a normal user lacks, in which case
    // the test is skipped.
    if (::mount("tmpfs", fx.media.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no tmpfs mount here";
    fx.usbMounted = true;
    makeFile(fx.media + "/big.g", "the disk's own copy");
    // 1 << 20 is 1 MiB, four times the 256 KiB the disk can hold.
    makeFile(fx.data + "/big.g", patternBytes(1 << 20));
    auto *list = new ShowTFCard();
    list->show();
    press(list, "selectAllBtn");
    press(list, "copyBtn");
    // Checked without a wait: the space is compared before the copy begins, so the old file has
    // not been touched when the notice appears.
    EXPECT_FALSE(list->copying());
    EXPECT_EQ(noticeText(), "Storage space is not enough");
    EXPECT_EQ(readFileBytes(fx.media + "/big.g"), QByteArray("the disk's own copy"));
    // The screens close while the disk is still mounted.
    closeAllScreens();
    ::umount(fx.media.toLocal8Bit().constData());
}

}  // namespace

namespace {

// Answers the delete confirmation once it runs: 1 for "OK", 0 for "Cancel".
// Answers the next confirmation once it is open. A poll, not one shot: the
// press's own event processing may run a single shot before the dialog exists.
void answerConfirmation(int answer)
{
    // Call this before the press that opens the dialog. The timer lives until it has answered one
    // confirmation, so start one for each that is expected.
    auto *poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog;
        if (d == nullptr || !d->isVisible())
            return;
        // Stopped before the dialog is answered, so that a further tick cannot answer again. The
        // timer is inside its own signal here, hence deleteLater().
        poll->stop();
        poll->deleteLater();
        d->done(answer);
    });
    poll->start(20);
}

TEST_F(StorageScreens, DeleteAsksAndRemovesOnlyTheSelection)
{
    makeFile(fx.data + "/keep.g", "G1\n", 10);
    makeFile(fx.data + "/drop.g", "G1\n", 20);
    auto *list = new ShowTFCard();
    list->show();
    QSignalSpy deleted(list, &ShowTFCard::sig_successfuldeletefile);
    auto *table = child<QTableWidget>(list, "tableWidget");
    // Newest first, keep.g (10 s) is row 0 and drop.g (20 s) is row 1. The long press both enters
    // selection mode and marks the row.
    list->itemDoLongClicked(table->item(1, 3));  // drop.g, the older one
    answerConfirmation(0);
    press(list, "delectBtn");
    EXPECT_TRUE(QFile::exists(fx.data + "/drop.g"));
    EXPECT_EQ(deleted.count(), 0);
    // The selection outlives a refused confirmation, so the second press needs no new long press.
    // After the deletion the list reloads and leaves selection mode.
    answerConfirmation(1);
    press(list, "delectBtn");
    EXPECT_FALSE(QFile::exists(fx.data + "/drop.g"));
    EXPECT_TRUE(QFile::exists(fx.data + "/keep.g"));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(names(*list), QStringList({"keep.g"}));
    EXPECT_FALSE(list->multiSelect());

    // The file page: a file already gone is no error; the page closes.
    auto *page = new BuildFileManage(fx.data + "/gone.g");
    page->show();
    answerConfirmation(1);
    press(page, "deleteFile");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BuildFileManage::instBuildFileManage, nullptr);
    EXPECT_EQ(noticeText(), "");
}

}  // namespace
