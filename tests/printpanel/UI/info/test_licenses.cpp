// The licences page: shown and usable before the text has finished loading,
// first line at the top, trimmed lines, ten-line scrolling, back mid-load.
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include "Execute/onetimesclicked.h"
#include "UI/info/licenses.h"
#include "screenshot.h"

namespace {

// Past the button guard's window: waits for its timer to have run, however busy the machine.
bool waitGuardIdle() { return QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000); }

QToolButton *button(QWidget *page, const char *name) { return page->findChild<QToolButton *>(QLatin1String(name)); }
QPlainTextEdit *view(QWidget *page) { return page->findChild<QPlainTextEdit *>(); }

Licenses *open()
{
    auto *page = new Licenses();
    page->show();
    return page;
}

// The real text loads line by line with the event loop served in between: what
// a user does while it loads runs inside that loop, so the checks do too.
TEST(Licenses, UsableWhileTheRealTextLoadsAndBackStopsIt)
{
    QFile resource(QString::fromLatin1(Licenses::kLicenceResource));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString firstLine = QString::fromUtf8(resource.readLine().trimmed());
    const int totalLines = resource.readAll().count('\n') + 1;
    ASSERT_GT(totalLines, 200);

    QPointer<Licenses> page = open();
    ASSERT_EQ(Licenses::instLicenses, page.data());
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Far enough in that ten lines down is not yet the end of what is there.
        if (checked || page.isNull() || view(page)->blockCount() < 300)
            return;
        checked = true;
        ASSERT_FALSE(page.isNull());
        EXPECT_FALSE(page->loaded());
        QPlainTextEdit *text = view(page);
        EXPECT_GT(text->blockCount(), 1);
        EXPECT_LT(text->blockCount(), totalLines);
        EXPECT_EQ(text->document()->firstBlock().text(), firstLine);
        QScrollBar *bar = text->verticalScrollBar();
        EXPECT_EQ(bar->value(), 0);  // stays at the top while lines arrive
        QTest::mousePress(button(page, "down"), Qt::LeftButton);
        EXPECT_EQ(bar->value(), 10);
        bar->setValue(4);
        QTest::mousePress(button(page, "up"), Qt::LeftButton);
        EXPECT_EQ(bar->value(), 0);
        QTest::mousePress(button(page, "up"), Qt::LeftButton);
        EXPECT_EQ(bar->value(), 0);
        screenshot(QStringLiteral("licenses"), page);
        QTest::mousePress(button(page, "back"), Qt::LeftButton);
    });
    poll.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 60000));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Licenses::instLicenses, nullptr);
}

TEST(Licenses, LinesAreTrimmedAndEmptyOnesKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("licenses.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "NOTICE  \r\n\r\n   indented line\t\r\n";
    for (int i = 0; i < 60; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    file.write(text);
    file.close();
    Licenses::licenceText = path;

    QPointer<Licenses> page = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->loaded(); }, 10000));
    QTextBlock b = view(page)->document()->firstBlock();
    EXPECT_EQ(b.text(), "NOTICE");
    EXPECT_EQ(b.next().text(), "");
    EXPECT_EQ(b.next().next().text(), "indented line");
    EXPECT_EQ(view(page)->blockCount(), 63);
    QScrollBar *bar = view(page)->verticalScrollBar();
    bar->setValue(bar->maximum() - 3);
    QTest::mousePress(button(page, "down"), Qt::LeftButton);
    EXPECT_EQ(bar->value(), bar->maximum());
    delete page.data();

    // Without the text the page opens empty and its buttons still work.
    Licenses::licenceText = dir.filePath("missing.txt");
    page = open();
    EXPECT_TRUE(page->loaded());
    QTest::mousePress(button(page, "down"), Qt::LeftButton);
    QTest::mousePress(button(page, "up"), Qt::LeftButton);
    waitGuardIdle();
    QTest::mousePress(button(page, "back"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 30000));
    Licenses::licenceText = QString::fromLatin1(Licenses::kLicenceResource);
}

}  // namespace
