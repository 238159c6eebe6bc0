// The long-press table and the pressable label.
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "UI/kit/qlongclickedtablewidget.h"
#include "UI/kit/qpressedlabel.h"

Q_DECLARE_METATYPE(QTableWidgetItem *)

namespace {

struct Table {
    QLongClickedTableWidget table;
    Table()
    {
        qRegisterMetaType<QTableWidgetItem *>();
        table.setRowCount(2);
        table.setColumnCount(1);
        table.setItem(0, 0, new QTableWidgetItem("a.gx"));
        table.setItem(1, 0, new QTableWidgetItem("b.gx"));
        table.resize(200, 200);
        table.show();
    }
    QPoint row(int r) { return table.visualItemRect(table.item(r, 0)).center(); }
    QPoint empty() { return QPoint(150, 180); }
    void press(QPoint p) { QTest::mousePress(table.viewport(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, p); }
};

// A timer as long as the table's long press, started after a press: once it
// has run, the press's own timer, started earlier, has run too.
struct PastTheLongPress {
    QTimer timer;
    PastTheLongPress()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);  // as the table's: a coarse one may run early
        timer.start(QLongClickedTableWidget::kLongPressMs);
    }
    // Processes events until it has run.
    bool wait() { return QTest::qWaitFor([&] { return !timer.isActive(); }, 30000); }
};

}  // namespace

TEST(LongClickedTable, TapAndLongPress)
{
    // A tap is released before the table's timer can run; a long press is
    // held until it has run (past a timer of the same length started after
    // the press), however late a loaded machine runs it.
    struct Case {
        const char *what;
        bool onRow;
        bool held;
        int clicks;
        int longClicks;
    };
    const Case cases[] = {
        {"tap", true, false, 1, 0},
        {"long press", true, true, 0, 1},
        {"tap on empty part", false, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        QSignalSpy clicked(&t.table, &QLongClickedTableWidget::itemClicked);
        QSignalSpy longClicked(&t.table, &QLongClickedTableWidget::itemLongClicked);
        const QPoint p = c.onRow ? t.row(1) : t.empty();
        t.press(p);
        if (c.held)
            ASSERT_TRUE(PastTheLongPress().wait());
        t.release(p);
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(longClicked.count(), c.longClicks);
        if (c.clicks) {
            EXPECT_EQ(clicked.at(0).at(0).value<QTableWidgetItem *>(), t.table.item(1, 0));
        }
        if (c.longClicks) {
            EXPECT_EQ(longClicked.at(0).at(0).value<QTableWidgetItem *>(), t.table.item(1, 0));
        }
        EXPECT_EQ(t.table.currentItem(), nullptr);
    }
}

TEST(LongClickedTable, EarlierPressTimerMarksALaterPressLong)
{
    Table t;
    QSignalSpy clicked(&t.table, &QLongClickedTableWidget::itemClicked);
    QSignalSpy longClicked(&t.table, &QLongClickedTableWidget::itemLongClicked);
    // A tap, then a second press at once: the first press's timer runs
    // while the second is held, long before the second's own would.
    t.press(t.row(0));
    PastTheLongPress first;
    t.release(t.row(0));
    t.press(t.row(0));
    ASSERT_TRUE(first.wait());
    t.release(t.row(0));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(longClicked.count(), 1);

    // A release without a press on the table reports nothing.
    t.release(t.row(1));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(longClicked.count(), 1);
}

TEST(LongClickedTable, ReceiverSeesTheItemBeforeTheTableClearsIt)
{
    Table t;
    QTableWidgetItem *seen = nullptr;
    QObject::connect(&t.table, &QLongClickedTableWidget::itemClicked, [&](QTableWidgetItem *item) {
        seen = t.table.currentItem();
        EXPECT_EQ(item, seen);
    });
    t.press(t.row(0));
    t.release(t.row(0));
    EXPECT_EQ(seen, t.table.item(0, 0));
}

TEST(PressedLabel, OnlyTheLeftButtonReportsAPress)
{
    QPressedLabel label;
    label.resize(60, 20);
    label.show();
    QSignalSpy pressed(&label, &QPressedLabel::pressed);
    QTest::mousePress(&label, Qt::RightButton);
    EXPECT_EQ(pressed.count(), 0);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}
