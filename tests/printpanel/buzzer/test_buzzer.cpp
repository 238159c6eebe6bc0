// The tune player against a recorded sysfs PWM channel under a private root: the
// tunes' shape, what each note writes, queue order, start/stop and missing files.
#include "buzzer/buzzerplay.h"

#include "platform/timescale.h"
#include "simcore/sysfs_pwm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Plays tunes through buzzerPlay and compares what its thread writes with texts worked out from
// the tune tables. TESSARO_ROOT puts the player's sysfs paths under a temporary folder, where
// SysfsPwm records the writes to each file of the channel. A tune is a flat array of frequency and
// millisecond pairs ended by a pair of zeros. whatTunePlays() turns such an array into the
// expected writes, and waitForEnable() polls until the player's thread has caught up. The time
// scale shortens the notes, so the tests wait on written text and not on fixed times.
constexpr double kFast = 0.01;  // a 3.7 s tune takes about 40 ms

class BuzzerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() fills in the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/buzzer-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        setenv("TESSARO_ROOT", m_root.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("TESSARO_ROOT");
        std::string cmd = "rm -rf '" + m_root + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    std::string m_root;
    // Applies to each test of the fixture; a test that needs a tune to last longer sets its own
    // scale on top.
    tessaro::ScopedTimeScale m_scale{kFast};
};

// Each string is the run of all writes to one file, joined without separators.
struct Expected {
    std::string enable, period, duty;
};
// Works out the writes for a tune played the given number of times. A rest has frequency 0 but a
// length, so the loop ends only where both numbers are 0, and rests add no text. A note of 880 Hz
// adds "10" to enable, 1136363 to period and 568181 to duty.
Expected whatTunePlays(const int32_t *tune, int times = 1)
{
    Expected e;
    for (int t = 0; t < times; ++t)
        for (const int32_t *p = tune; p[0] != 0 || p[1] != 0; p += 2)
            if (p[0] > 0) {
                const int64_t period = buzzerPlay::notePeriodNs(p[0]);
                // On at the start of the note and off at its end.
                e.enable += "10";
                e.period += std::to_string(period);
                e.duty += std::to_string(period / 2);
            }
    return e;
}

// Waits until the enable file has received `expected` (or a few seconds have gone).
bool waitForEnable(simcore::SysfsPwm &pwm, const std::string &expected)
{
    for (int i = 0; i < 1000; ++i) {
        // Judges as soon as enough text has arrived, so a wrong write fails at once and does not
        // use up the 5 seconds (1000 rounds of 5 ms).
        if (pwm.written("enable").size() >= expected.size())
            return pwm.written("enable") == expected;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

TEST(BuzzerTunesTest, EachTuneHasItsShape)
{
    // The closing pair of zeros is counted in pairs, so pairs is notes plus rests plus one: tune 1
    // has 3 + 2 + 1 = 6. The length covers rests too, while low and high are taken from notes
    // alone.
    struct { int id; int pairs, notes, rests, lengthMs, low, high; } rows[] = {
        {0, 8, 5, 2, 1640, 117, 2217},   {1, 6, 3, 2, 1285, 3520, 4699},  {2, 11, 6, 4, 2025, 880, 3520},
        {3, 10, 5, 4, 2080, 3520, 4186}, {4, 16, 8, 7, 3740, 1175, 1480}, {5, 8, 4, 3, 1260, 880, 1319},
        {6, 8, 4, 3, 1060, 3520, 4186},  {7, 17, 9, 7, 3740, 1047, 2093}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.id);
        const int32_t *tune = buzzerPlay::voiceList[r.id];
        ASSERT_NE(tune, nullptr);
        // pairs starts at 1 for the closing pair, which the loop does not visit, and low starts
        // far above the audible range so that the first note replaces it.
        int pairs = 1, notes = 0, rests = 0, length = 0, low = 1 << 30, high = 0;
        for (const int32_t *p = tune; p[0] != 0 || p[1] != 0; p += 2, ++pairs) {
            length += p[1];
            if (p[0] > 0) {
                ++notes;
                low = std::min(low, p[0]);
                high = std::max(high, p[0]);
                EXPECT_GE(p[1], 100);
                EXPECT_LE(p[1], 1200);
            } else {
                ++rests;
            }
        }
        EXPECT_EQ(pairs, r.pairs);
        EXPECT_EQ(notes, r.notes);
        EXPECT_EQ(rests, r.rests);
        EXPECT_EQ(length, r.lengthMs);
        EXPECT_EQ(low, r.low);
        EXPECT_EQ(high, r.high);
    }
    EXPECT_EQ(buzzerPlay::voiceList[buzzerPlay::tune_none], nullptr);
    EXPECT_EQ(buzzerPlay::voiceList[1][0], 3520);
    EXPECT_EQ(buzzerPlay::voiceList[1][1], 288);
    // Even indexes hold frequencies and odd ones lengths, so index 3 is the length of the second
    // pair.
    EXPECT_EQ(buzzerPlay::voiceList[1][3], 188);
    EXPECT_EQ(buzzerPlay::voiceList[0][0], 117);
    EXPECT_EQ(buzzerPlay::voiceList[0][1], 200);
    // 1000000000 / 880 is 1136363.6; the period is cut to whole nanoseconds, and so is its half.
    EXPECT_EQ(buzzerPlay::notePeriodNs(880), 1136363);
    EXPECT_EQ(buzzerPlay::notePeriodNs(880) / 2, 568181);
}

TEST_F(BuzzerTest, ChannelPathsFollowThePwmName)
{
    struct { const char *name; const char *exportPath; const char *enablePath; } rows[] = {
        {"pwm0", "/sys/devices/10000000.palmbus/10005000.pwm/pwm/pwmchip0/export",
         "/sys/devices/10000000.palmbus/10005000.pwm/pwm/pwmchip0/pwm0/enable"},
        {"pwm1", "/sys/class/pwm/pwmchip1/export", "/sys/class/pwm/pwmchip1/pwm1/enable"},
        {"pwm3", "/sys/class/pwm/pwmchip3/export", "/sys/class/pwm/pwmchip3/pwm3/enable"},
    };
    for (auto &r : rows) {
        buzzerPlay player(r.name);
        EXPECT_EQ(player.exportPath(), m_root + r.exportPath);
        EXPECT_EQ(player.enablePath(), m_root + r.enablePath);
    }
    // A name without a known channel leaves the paths empty.
    buzzerPlay other("pwm9");
    EXPECT_TRUE(other.exportPath().empty());
    EXPECT_TRUE(other.dutyCyclePath().empty());
}

TEST_F(BuzzerTest, QueuedTunesPlayInOrderWithTheirPeriodAndDuty)
{
    simcore::SysfsPwm pwm(m_root);
    buzzerPlay player("pwm0");
    // Queued before start: waits, and nothing sounds.
    player.play(buzzerPlay::tune_print_done);
    EXPECT_EQ(player.queuedTunes(), 1u);
    EXPECT_EQ(pwm.written("enable"), "");

    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.start()) << "a second start changes nothing";
    // Adds nothing to the expected text: tune_none has no table, and the tunes around it must
    // still play in order.
    player.play(buzzerPlay::tune_none);
    player.play(buzzerPlay::tune_print_done);
    player.play(buzzerPlay::tune_startup);

    // Two rounds of 6 notes and then the 3 of the startup tune make 15 notes, so enable should
    // receive "10" fifteen times.
    Expected e = whatTunePlays(buzzerPlay::voiceList[2], 2);
    const Expected startup = whatTunePlays(buzzerPlay::voiceList[1]);
    e.enable += startup.enable;
    e.period += startup.period;
    e.duty += startup.duty;
    // The player writes from its own thread, so the other files are compared only once the enable
    // text is complete.
    ASSERT_TRUE(waitForEnable(pwm, e.enable)) << pwm.written("enable");
    EXPECT_EQ(pwm.written("period"), e.period);
    EXPECT_EQ(pwm.written("duty_cycle"), e.duty);
    EXPECT_EQ(pwm.written("export"), "0") << "one thread exported the channel once";
    EXPECT_EQ(player.queuedTunes(), 0u);

    EXPECT_TRUE(player.stop());
    EXPECT_FALSE(player.isRunning());
    EXPECT_EQ(pwm.written("enable").back(), '0');
}

TEST_F(BuzzerTest, StopCutsATuneEmptiesTheQueueAndSilences)
{
    simcore::SysfsPwm pwm(m_root);
    // At full length the first tune is still sounding when stop() is called; at kFast it could be
    // over before that.
    tessaro::ScopedTimeScale slower(1.0);
    buzzerPlay player("pwm0");
    ASSERT_TRUE(player.start());
    player.play(buzzerPlay::tune_zorvith_5th);
    player.play(buzzerPlay::tune_sailfish_startup);
    for (int i = 0; i < 200 && pwm.written("enable").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // substr() gives an empty string when nothing was written, so the check fails cleanly where
    // reading the first character would not be allowed.
    ASSERT_EQ(pwm.written("enable").substr(0, 1), "1");

    EXPECT_TRUE(player.stop());
    EXPECT_FALSE(player.isRunning());
    // The second tune was still waiting; stop() drops it and does not play it out.
    EXPECT_EQ(player.queuedTunes(), 0u);
    const std::string enable = pwm.written("enable");
    EXPECT_EQ(enable.back(), '0') << enable;

    // A new start makes a new thread, which exports the channel again.
    ASSERT_TRUE(player.start());
    EXPECT_TRUE(player.isRunning());
    player.stop();
    for (int i = 0; i < 200 && pwm.written("export").size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(pwm.written("export").substr(0, 1), "0");
}

TEST_F(BuzzerTest, MissingPwmFilesEndTheThreadAndKeepTheQueue)
{
    buzzerPlay player("pwm0");
    player.play(buzzerPlay::tune_error);
    // Has to come before start(), because the message is printed by the new thread.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(player.start());
    for (int i = 0; i < 400 && player.isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(player.isRunning());
    EXPECT_NE(err.find("enable fd open failed\n"), std::string::npos) << err;
    // A failed open of enable ends the attempt before period is mentioned.
    EXPECT_EQ(err.find("period"), std::string::npos);
    EXPECT_EQ(player.queuedTunes(), 1u);

    // Once the channel appears, the next start plays what waited.
    simcore::SysfsPwm pwm(m_root);
    // The thread ended by itself, and start() must work again without a stop() in between.
    ASSERT_TRUE(player.start());
    EXPECT_TRUE(waitForEnable(pwm, whatTunePlays(buzzerPlay::voiceList[0]).enable));
}

TEST_F(BuzzerTest, OnePlayerForTheProcess)
{
    buzzerPlay *first = buzzerPlay::getInstance("pwm0");
    // The name counts only in the first call; a later call with another name gets the same player,
    // still on pwm0.
    EXPECT_EQ(buzzerPlay::getInstance("pwm1"), first);
    EXPECT_EQ(first->enablePath(), m_root + "/sys/devices/10000000.palmbus/10005000.pwm/pwm/pwmchip0/pwm0/enable");
}
