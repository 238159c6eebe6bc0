// The levelling switch page: what it opens as, the toggle with its guard, and
// Start opening the levelling once.
#include <QtCore/QFile>
#include <QtCore/QTranslator>

#include "Dialog/onelabledialog.h"
#include "Files/settingsvalues.h"
#include "UI/calibration/autocalibration.h"
#include "UI/calibration/switchautocalibration.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "labelfit.h"
#include "screenshot.h"
#include "support.h"

namespace {

// Writes the bytes past the file class's setter, so that line ends, trailing spaces and lower case
// can be stored. The file closes when the function returns, before a page reads it.
void writeSwitch(const QByteArray &raw)
{
    QFile f(TOP_DIR + "/autoCalibration-switch");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(raw);
}

QString stored() { return FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch(); }

class SwitchTest : public ::testing::Test {
protected:
    // Clears up after tests that end with a page still open, then waits for the guard so the next
    // test's first press is not dropped.
    void TearDown() override
    {
        delete SwitchAutoCalibration::instSwitchAutoCalibration;
        delete AutoCalibration::instAutoCalibration;
        waitGuardClear();
    }
};

TEST_F(SwitchTest, OpensAsStoredAndTogglesOncePerGuard)
{
    // Trailing spaces and line ends are ignored, but the case counts: "ON\r\n" is on, while "on"
    // and an empty file are off.
    const struct {
        QByteArray raw;
        bool on;
    } cases[] = {{"ON", true}, {"ON\r\n", true}, {"ON  ", true}, {"on", false}, {"", false}, {"OFF", false}};
    for (const auto &c : cases) {
        writeSwitch(c.raw);
        auto *page = new SwitchAutoCalibration(nullptr);
        page->show();
        EXPECT_EQ(SwitchAutoCalibration::instSwitchAutoCalibration, page);
        EXPECT_EQ(child(page, "start")->isVisible(), c.on) << c.raw.constData();
        delete page;
    }
    writeSwitch("OFF");
    auto *page = new SwitchAutoCalibration(nullptr);
    page->show();
    press(page, "autoSwitch");
    press(page, "autoSwitch");  // within 100 ms: dropped
    // Had the second press counted, the switch would be back at "OFF".
    EXPECT_EQ(stored(), "ON");
    EXPECT_TRUE(child(page, "start")->isVisible());
    waitGuardClear();
    press(page, "autoSwitch");
    EXPECT_EQ(stored(), "OFF");
    EXPECT_FALSE(child(page, "start")->isVisible());
}

TEST_F(SwitchTest, StartOpensOneLevellingPage)
{
    // Waits run at a hundredth of their length while this is in scope.
    tessaro::ScopedTimeScale fast(0.01);
    writeSwitch("ON");
    auto *page = new SwitchAutoCalibration(nullptr);
    page->show();
    press(page, "start");
    AutoCalibration *levelling = AutoCalibration::instAutoCalibration;
    ASSERT_NE(levelling, nullptr);
    press(page, "start");
    // The same pointer shows that the second press made no new levelling page.
    EXPECT_EQ(AutoCalibration::instAutoCalibration, levelling);
    EXPECT_TRUE(page->isVisible());
    delete levelling;
    // The file changed beneath it is not re-read; a press writes "OFF".
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
    EXPECT_TRUE(child(page, "start")->isVisible());
    // The page still holds on, so the press turns it off; had it re-read the "OFF", the press
    // would have stored "ON".
    press(page, "autoSwitch");
    EXPECT_EQ(stored(), "OFF");
}

TEST_F(SwitchTest, Screenshots)
{
    // Stored as on so that Start is visible, and its label is checked and pictured too. Once is
    // enough, since opening and deleting the page does not toggle the switch.
    writeSwitch("ON");
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        auto *page = new SwitchAutoCalibration(nullptr);
        page->show();
        EXPECT_EQ(labelfit::cutReport(page), "") << language;
        screenshot(QStringLiteral("switchautocalibration-%1").arg(language), page);
        delete page;
    }
}

}  // namespace
