// The nozzle temperature offset page and the nozzle type page: the step
// rules, what Next and the pictures store, and screenshots.
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include "Execute/onetimesclicked.h"
#include "Files/selectExtruderFile.h"
#include "Files/settingsvalues.h"
#include "UI/calibration/nozzletempcheck.h"
#include "UI/calibration/selectextruder.h"
#include "resources/resources.h"
#include "labelfit.h"
#include "screenshot.h"

namespace {

// Finds a named child of the page. A missing one is reported with EXPECT_NE, because a fatal gtest
// assertion can only stand in a function that returns void.
template <typename T = QToolButton>
T *child(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Sends the press without a release, so whatever the tests see happen is done by the press alone.
void press(QWidget *page, const char *name) { QTest::mousePress(child(page, name), Qt::LeftButton); }

QString shown(QWidget *page) { return child<QLabel>(page, "TempDifferent")->text(); }

// Waits up to 30 seconds for the click guard to clear, with the event loop running so that timers
// can fire meanwhile. The ASSERT ends only this helper; the calling test goes on after a failure.
void waitGuardClear()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !OneTimesClicked()->isHasClicked(); }, 30000));
}

class NozzleTest : public ::testing::Test {
protected:
    // Deletes whatever pages a test left open; a page that has closed itself left a null pointer,
    // and deleting null does nothing. The guard is shared by the tests, so it must be clear before
    // the next one presses anything.
    void TearDown() override
    {
        delete NozzleTempCheck::instNozzleTempCheck;
        delete SelectExtruder::instSelectExtruder;
        waitGuardClear();
    }
    // Opens the offset page on the given stored text and returns the instance the page registered,
    // which the caller or TearDown deletes.
    NozzleTempCheck *openOffset(const QString &stored)
    {
        FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(0);
        // Written raw so that text that is not a number can be stored too.
        QFile f(TOP_DIR + "/nozzle-tempdifferent");
        // The old content has to go entirely: "0" written over "45" must not leave "05".
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(stored.toLocal8Bit());
        f.close();
        // Opened only after the file is closed, so that the buffered text is on disk when the page
        // reads it.
        NozzleTempCheck::openPage();
        return NozzleTempCheck::instNozzleTempCheck;
    }
};

// Stored value, presses ("-" or "+"), then what is shown and which steps are enabled.
struct StepCase {
    const char *stored;
    // One press per character, in order; an empty string checks the page as it opened.
    const char *presses;
    const char *expect;
    bool minusEnabled, plusEnabled;
};

TEST_F(NozzleTest, StepRules)
{
    // The limits 0 and 30 are applied by a press, in its own direction, not on opening: 45 steps
    // down to 44 but up to 30, and -5 steps up to -4 but down to 0. A button is disabled when a
    // press reaches its limit, so a stored 0 opens with both enabled, and "-+" from 1 enables
    // minus again. Text that is not a number counts as 0.
    const StepCase cases[] = {
        {"1", "-", "0", false, true},   {"1", "-+", "1", true, true}, {"29", "+", "30", true, false},
        {"0", "", "0", true, true},     {"0", "-", "0", false, true}, {"45", "-", "44", true, true},
        {"45", "+", "30", true, false}, {"-5", "-", "0", false, true}, {"-5", "+", "-4", true, true},
        {"abc", "", "0", true, true},   {"10", "++", "12", true, true},
    };
    for (const StepCase &c : cases) {
        NozzleTempCheck *page = openOffset(QString::fromLatin1(c.stored));
        // No wait for the guard between presses: "++" from 10 must give 12, so quick steps are not
        // dropped.
        for (const char *p = c.presses; *p; ++p)
            press(page, *p == '-' ? "TempDifferentMinus" : "TempDifferentPlus");
        EXPECT_EQ(shown(page), QLatin1String(c.expect)) << c.stored << " " << c.presses;
        EXPECT_EQ(child(page, "TempDifferentMinus")->isEnabled(), c.minusEnabled) << c.stored << " " << c.presses;
        EXPECT_EQ(child(page, "TempDifferentPlus")->isEnabled(), c.plusEnabled) << c.stored << " " << c.presses;
        delete page;
        // The destructor has to clear the shared pointer, or TearDown would delete the same page
        // twice.
        EXPECT_EQ(NozzleTempCheck::instNozzleTempCheck, nullptr);
    }
}

TEST_F(NozzleTest, BackKeepsTheFileNextStoresAndOpensTheType)
{
    NozzleTempCheck *page = openOffset("10");
    // The 11 exists only on the page; leaving with Back must keep the stored 10.
    press(page, "TempDifferentPlus");
    press(page, "back");
    QCoreApplication::processEvents();
    // The page goes away while the event loop runs, so the wait looks at the shared pointer and
    // not at the page, which may already be deleted.
    EXPECT_TRUE(QTest::qWaitFor([] { return NozzleTempCheck::instNozzleTempCheck == nullptr; }, 30000));
    EXPECT_EQ(FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(), 10);

    page = openOffset("10");
    press(page, "TempDifferentMinus");
    press(page, "TempDifferentMinus");
    press(page, "next");
    // Checked straight after the press, before events run again: Next stores 10 - 2 = 8 within its
    // own handler.
    EXPECT_EQ(FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(), 8);
    EXPECT_TRUE(QTest::qWaitFor([] { return NozzleTempCheck::instNozzleTempCheck == nullptr; }, 30000));
    ASSERT_NE(SelectExtruder::instSelectExtruder, nullptr);
    EXPECT_TRUE(SelectExtruder::instSelectExtruder->isVisible());
}

TEST_F(NozzleTest, NextWhileGuardedStoresButOpensNothing)
{
    NozzleTempCheck *page = openOffset("10");
    press(page, "TempDifferentPlus");
    // Raises the guard as a click elsewhere would, with no button of this page involved.
    OneTimesClicked()->setOneTimesClicked(nullptr, "TOOLBUTTON_R25_STYLE");
    press(page, "next");
    // Storing does not depend on the guard, only opening the type page does: the 11 is written
    // while both page pointers stay as they were.
    EXPECT_EQ(FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(), 11);
    EXPECT_EQ(SelectExtruder::instSelectExtruder, nullptr);
    EXPECT_EQ(NozzleTempCheck::instNozzleTempCheck, page);
    // The guard must be down here, so that in the second half only the open type page can hold
    // Next back.
    waitGuardClear();

    // With a type page already open the offset page stays.
    auto *type = new SelectExtruder(nullptr);
    press(page, "TempDifferentPlus");
    press(page, "next");
    EXPECT_EQ(FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(), 12);
    // Nothing here assigned the pointer, so the constructor registered the page, and Next neither
    // replaced nor closed it.
    EXPECT_EQ(SelectExtruder::instSelectExtruder, type);
    EXPECT_EQ(NozzleTempCheck::instNozzleTempCheck, page);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(NozzleTest, TypeMarksAndStoresTheChoice)
{
    auto *file = FILESNAMESPACE::SelectExtruderFile();
    struct Case {
        const char *stored;
        bool mark1, mark2;
        int max;
    } cases[] = {{"0.4-240", true, false, 240}, {"0.4-265", false, true, 265},
                 // Only the two known types give their own maximum; anything else the safe 240.
                 {"0.6-300", false, false, 240}, {"0.25-300", false, false, 240}};
    for (const Case &c : cases) {
        file->setSelectExtruderFile(c.stored);
        auto *page = new SelectExtruder(nullptr);
        // A child counts as visible only when its page is shown, so without this each visibility
        // check below would read false.
        page->show();
        EXPECT_EQ(SelectExtruder::instSelectExtruder, page);
        EXPECT_FALSE(child(page, "back")->isVisible());
        EXPECT_EQ(child<QCheckBox>(page, "checkBoxNozzle1")->isVisible(), c.mark1) << c.stored;
        EXPECT_EQ(child<QCheckBox>(page, "checkBoxNozzle2")->isVisible(), c.mark2) << c.stored;
        EXPECT_EQ(file->getSelectExtruderTemp(), c.max) << c.stored;
        delete page;
    }

    // Starts from an unknown type, with neither picture marked, so the marks below come from the
    // presses.
    file->setSelectExtruderFile("0.6-300");
    auto *page = new SelectExtruder(nullptr);
    page->show();
    press(page, "showNozzle2");
    EXPECT_EQ(file->getSelectExtruderFile(), "0.4-265");
    EXPECT_TRUE(child<QCheckBox>(page, "checkBoxNozzle2")->isVisible());
    press(page, "showNozzle1");
    // A second press on the chosen picture must keep the choice, not take it back.
    press(page, "showNozzle1");
    EXPECT_EQ(file->getSelectExtruderFile(), "0.4-240");
    EXPECT_EQ(file->getSelectExtruderTemp(), 240);
    EXPECT_TRUE(child<QCheckBox>(page, "checkBoxNozzle1")->isVisible());
    EXPECT_FALSE(child<QCheckBox>(page, "checkBoxNozzle2")->isVisible());
    // The choice was stored by the picture's press; this button closes the page and leaves the
    // file as it is.
    press(page, "complete");
    EXPECT_TRUE(QTest::qWaitFor([] { return SelectExtruder::instSelectExtruder == nullptr; }, 30000));
    EXPECT_EQ(file->getSelectExtruderFile(), "0.4-240");
}

TEST_F(NozzleTest, Screenshots)
{
    for (const char *language : labelfit::kLanguageKeys) {
        // Set before the pages are built and kept until both are deleted, so their texts are made
        // and measured in this language.
        labelfit::ScopedLanguage scoped(language);
        NozzleTempCheck *page = openOffset("10");
        EXPECT_EQ(labelfit::cutReport(page), "") << language;
        screenshot(QStringLiteral("nozzletempcheck-%1").arg(language), page);
        delete page;
        // With this type stored the second picture carries its mark in the screenshot.
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-265");
        auto *type = new SelectExtruder(nullptr);
        type->show();
        EXPECT_EQ(labelfit::cutReport(type), "") << language;
        screenshot(QStringLiteral("selectextruder-%1").arg(language), type);
        delete type;
    }
}

}  // namespace
