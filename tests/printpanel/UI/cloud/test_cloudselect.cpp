// The cloud service selection through the wiring the product installs: the
// main window's Tools menu opens the communication menu, whose cloud entry
// opens the selection; each row opens its cloud's settings screen once.
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include "Dialog/onebuttondialog.h"
#include "Execute/onetimesclicked.h"
#include "UI/cloud/cloudselect.h"
#include "UI/cloud/polarconfig.h"
#include "UI/main/menuwiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/tools.h"
#include "UI/myminifactory/myminifactoryconfig.h"
#include "UI/network/communicationmode.h"
#include "UI/network/networkhost.h"
#include "../info/screenshot.h"
#include "labelfit.h"
#include "resources/resources.h"

namespace {

// Walks the menus of a wired main window by button presses and judges the result by the pages'
// static instance pointers, the picture names of the rows and the notice text. The fixture builds
// a new window for each test and makes the network look connected; openSelection() then goes
// through Tools and the communication menu to the selection. Because the instance pointers are
// shared by all tests, a closed page has to be gone before the next step relies on its pointer.
// TearDown therefore closes the pages and runs their deferred deletions before it deletes the
// window.
template <class T> T *child(QWidget *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

// Waits for the click guard to fall idle first, so that two presses in a row do not run into each
// other. Sends no release; a button that acts on release needs release() as well. A failed
// assertion here leaves only this helper, and the calling test goes on.
void press(QWidget *page, const char *name)
{
    auto *button = child<QToolButton>(page, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000));
    QTest::mousePress(button, Qt::LeftButton);
}

// The button is not checked for null, so it must still exist, as after a press() that did not
// close its page.
void release(QWidget *page, const char *name)
{
    QTest::mouseRelease(child<QToolButton>(page, name), Qt::LeftButton);
}

QString picture(QWidget *page, const char *name)
{
    return child<QToolButton>(page, name)->property("iconFile").toString();
}

// Gives an empty text both without a dialog and without its label, so a comparison fails instead
// of crashing.
QString noticeText()
{
    OneButtonDialog *dialog = OneButtonDialog::instOneButtonDialog;
    auto *label = dialog ? dialog->findChild<QLabel *>(QStringLiteral("label")) : nullptr;
    return label ? label->text() : QString();
}

// The whole screen: the main window, then each open page in order.
void shoot(const QString &name, std::initializer_list<QWidget *> pages)
{
    QTest::qWait(30);
    QImage screen(240, 320, QImage::Format_ARGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    // Later pages are painted over earlier ones, so callers list them from the bottom up. A page
    // of 240 by 320 goes to the origin, a smaller one to its own position.
    for (QWidget *w : pages)
        if (w != nullptr && w->isVisible())
            p.drawPixmap(w->size() == QSize(240, 320) ? QPoint(0, 0) : w->pos(), w->grab());
    p.end();
    const char *dir = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (dir != nullptr) {
        QDir().mkpath(dir);
        screen.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
}

class CloudSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainWindow::printPageOpen = [] { return false; };
        window = new MainWindow(nullptr);
        window->cancelUpdateStatus();
        window->show();
        // Comes before the network answer below, so that the test's answer stands whatever the
        // wiring installs.
        wireMenusToMainWindow(window);
        // No network in the test root; the menu lets the cloud entry through only when connected.
        NetworkHost::instance().networkConnected = [] { return true; };
    }
    void TearDown() override
    {
        // The main window is left out because it is deleted by hand further down, after its pages.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible())
                w->close();
        OneButtonDialog::instOneButtonDialog = nullptr;
        // Hooks set by a test may refer to its local variables, so they must not outlive it into
        // the next test.
        CloudSelect::plimmScreen() = CloudSelect::PlimmScreen();
        QTest::qWait(20);
        // Pages that delete themselves later go now, while the window still exists; the second
        // call below takes what deleting the window leaves behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
        window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Home screen -> Tools -> Network -> Cloud.
    CloudSelect *openSelection()
    {
        press(window, "showTool");
        // EXPECT with a return of null, since the ASSERT macros work only in functions that return
        // nothing. Callers must check the result.
        EXPECT_NE(Tools::instTools, nullptr);
        if (Tools::instTools == nullptr)
            return nullptr;
        press(Tools::instTools, "showCommunication");
        EXPECT_NE(Communicationmode::instCommunication, nullptr);
        if (Communicationmode::instCommunication == nullptr)
            return nullptr;
        press(Communicationmode::instCommunication, "cloudMode");
        return CloudSelect::instCloudSelect;
    }

    MainWindow *window = nullptr;
};

TEST_F(CloudSelectTest, EachRowOpensItsSettingsScreenOnce)
{
    CloudSelect *select = openSelection();
    ASSERT_NE(select, nullptr);
    // The event goes straight to the button, so it arrives even where the selection covers it.
    press(Communicationmode::instCommunication, "cloudMode");
    EXPECT_EQ(CloudSelect::instCloudSelect, select);  // no second selection
    EXPECT_EQ(select->pos(), QPoint(0, 30));

    // Polar Cloud: one screen; a second tap while it is open leaves the pressed picture.
    press(select, "polarCloud");
    // Kept for comparison: the same address after the second press shows that no other screen
    // replaced it.
    PolarConfig *polar = PolarConfig::instPolarConfig;
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(picture(select, "polarShowImg"), "polarcloud.png");
    press(select, "polarCloud");
    EXPECT_EQ(PolarConfig::instPolarConfig, polar);
    EXPECT_EQ(picture(select, "polarShowImg"), "polarcloud_c.png");
    polar->close();
    // The pointer is waited for because closing need not clear it at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return PolarConfig::instPolarConfig == nullptr; }, 30000));

    // MyMiniFactory: one screen, the picture never changes.
    press(select, "myMiniFactoryCloud");
    MyminiFactoryConfig *mmf = MyminiFactoryConfig::instMyminiFactoryConfig;
    ASSERT_NE(mmf, nullptr);
    press(select, "myMiniFactoryCloud");
    EXPECT_EQ(MyminiFactoryConfig::instMyminiFactoryConfig, mmf);
    EXPECT_EQ(picture(select, "myMiniFactoryShowImg"), "myminifactory.png");
    mmf->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return MyminiFactoryConfig::instMyminiFactoryConfig == nullptr; }, 30000));

    // PlimmCloud without its screen installed: the row says so.
    press(select, "plimmCloud");
    EXPECT_EQ(noticeText(), "This page is not available on this panel.");
    EXPECT_EQ(picture(select, "plimmShowImg"), "plimmcloud.png");
    OneButtonDialog::instOneButtonDialog->close();
    // Cleared by hand, so that nothing later takes the closed notice for a new one.
    OneButtonDialog::instOneButtonDialog = nullptr;

    // Back acts on release and closes the selection only.
    QPointer<CloudSelect> alive(select);
    press(select, "back");
    EXPECT_FALSE(alive.isNull());
    release(select, "back");
    // The guarded pointer turns null only when the object is destroyed, so this proves more than a
    // hidden page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 30000));
    EXPECT_EQ(CloudSelect::instCloudSelect, nullptr);
    EXPECT_NE(Communicationmode::instCommunication, nullptr);
}

TEST_F(CloudSelectTest, PlimmRowUsesTheInstalledScreen)
{
    int opened = 0;
    bool open = false;
    CloudSelect::plimmScreen().open = [&] {
        ++opened;
        open = true;
    };
    // Reports the flag that the open hook sets, so the second press finds the screen open: the
    // count stays at 1 and only the picture changes.
    CloudSelect::plimmScreen().isOpen = [&] { return open; };
    CloudSelect *select = openSelection();
    ASSERT_NE(select, nullptr);
    press(select, "plimmCloud");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(picture(select, "plimmShowImg"), "plimmcloud.png");
    press(select, "plimmCloud");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(picture(select, "plimmShowImg"), "plimmcloud_c.png");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(CloudSelectTest, Screenshots)
{
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        ASSERT_TRUE(scoped.loaded()) << language;
        // Opened anew within the language's scope, so that the pages are built with its texts.
        CloudSelect *select = openSelection();
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(labelfit::cutReport(select), "") << language;
        shoot(QStringLiteral("cloudselect-%1").arg(language), {window, select});
        press(select, "polarCloud");
        ASSERT_NE(PolarConfig::instPolarConfig, nullptr);
        EXPECT_EQ(labelfit::cutReport(PolarConfig::instPolarConfig), "") << language;
        shoot(QStringLiteral("cloudselect-polar-%1").arg(language), {window, select, PolarConfig::instPolarConfig});
        // Closed from the top page down to Tools, so the next language starts from the home screen
        // again.
        PolarConfig::instPolarConfig->close();
        select->close();
        Communicationmode::instCommunication->close();
        Tools::instTools->close();
        QTest::qWait(20);
    }
}

}  // namespace
