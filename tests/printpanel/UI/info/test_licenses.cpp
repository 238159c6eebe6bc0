// The licences page: shown and usable before the text has finished loading,
// first line at the top, trimmed lines, ten-line scrolling, back mid-load.
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "Execute/onetimesclicked.h"
#include "UI/info/licenses.h"
#include "paintwatch.h"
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

// What the text view shows on the screen: its background (a corner inside the
// document margin) and the lightest pixel of the text area.
struct Look {
    QColor background;
    int lightest = 0;
};

Look look(Licenses *page)
{
    QWidget *viewport = view(page)->viewport();
    const QPoint at = viewport->mapTo(page, QPoint(0, 0));
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(page->winId(), at.x(), at.y(), viewport->width(), viewport->height())
                             .toImage();
    Look l;
    l.background = image.pixelColor(1, 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            l.lightest = qMax(l.lightest, qGray(image.pixel(x, y)));
    return l;
}

// The page once showed black on white at first, then white on black: its first
// paint, a paint while it loads and the last one are white on black, and so is
// the view in every state it can be drawn in.
TEST(Licenses, WhiteOnBlackFromTheFirstPaint)
{
    QPointer<Licenses> page = new Licenses();
    PaintWatch watch;
    view(page)->viewport()->installEventFilter(&watch);
    page->show();
    std::vector<Look> looks;  // the first paint's, then one while the text loads
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (page.isNull() || !watch.painted)
            return;
        watch.painted = false;
        if (looks.empty() || (looks.size() == 1 && view(page)->blockCount() >= 40 && !page->loaded()))
            looks.push_back(look(page));
    });
    poll.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->loaded() && looks.size() == 2; }, 60000));
    poll.stop();
    EXPECT_EQ(looks[0].background, QColor(Qt::black));
    EXPECT_EQ(looks[1].background, QColor(Qt::black));
    EXPECT_GE(looks[1].lightest, 200);  // white text
    screenshot(QStringLiteral("licenses-loaded"), page);
    const QPalette palette = view(page)->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(palette.color(group, QPalette::Base), QColor(Qt::black)) << group;
        EXPECT_EQ(palette.color(group, QPalette::Text), QColor(Qt::white)) << group;
    }
    delete page.data();
}

}  // namespace
