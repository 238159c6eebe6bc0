// The status tick's reading of the board's replies and its filament accounting.
#include <gtest/gtest.h>

#include "UI/mainwindow/mainwindow.h"
#include "UI/mainwindow/statushub.h"

TEST(StatusHub, TemperaturesWithTheNozzleOffset)
{
    struct Case {
        const char *reply;
        int offset;
        std::optional<TemperatureReading> want;
    } cases[] = {
        {"T:30 /0 B:25 /0", 5, TemperatureReading{30, 0, 25, 0}},          // no target: no offset
        {"T:180 /200 B:55 /60", 5, TemperatureReading{185, 205, 55, 60}},  // a target: both shifted
        {"T:180 /200 B:55 /60", 0, TemperatureReading{180, 200, 55, 60}},
        {"T:x /y B:z /w", 5, std::nullopt},  // fields that are no number: no reading
        {"", 10, std::nullopt},              // a failed exchange: no reading, never 0 degrees
        {"send failed.", 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<TemperatureReading> r = readTemperatures(QString::fromLatin1(c.reply), c.offset);
        ASSERT_EQ(r.has_value(), c.want.has_value()) << c.reply;
        if (!r)
            continue;
        EXPECT_EQ(r->currentNozzle, c.want->currentNozzle) << c.reply;
        EXPECT_EQ(r->targetNozzle, c.want->targetNozzle) << c.reply;
        EXPECT_EQ(r->currentPlatform, c.want->currentPlatform) << c.reply;
        EXPECT_EQ(r->targetPlatform, c.want->targetPlatform) << c.reply;
    }
}

TEST(StatusHub, PreheatPictureThresholds)
{
    const std::pair<int, const char *> cases[] = {{0, "top_Preheat_1.png"},   {50, "top_Preheat_1.png"},
                                                  {51, "top_Preheat_2.png"},  {150, "top_Preheat_2.png"},
                                                  {151, "top_Preheat_3.png"}, {260, "top_Preheat_3.png"}};
    for (const auto &c : cases)
        EXPECT_EQ(preheatIconName(c.first), QLatin1String(c.second)) << c.first;
}

TEST(StatusHub, RepliesReadByPosition)
{
    EXPECT_FLOAT_EQ(readExtruderPosition("ok X:1.00 Y:2.00 Z:3.00 A:123.45").value_or(-1), 123.45f);
    // A failed or garbled reply is no extruder at 0.
    EXPECT_FALSE(readExtruderPosition("ok").has_value());
    EXPECT_FALSE(readExtruderPosition("send failed.").has_value());
    EXPECT_FALSE(readExtruderPosition("ok X:1.00 Y:2.00 Z:3.00 A:").has_value());
    const QString endstop35 = "ok " + QString(32, 'e');
    EXPECT_EQ(readEndstopText(endstop35), QString(32, 'e'));
    EXPECT_EQ(readEndstopText(endstop35.left(34)), QString());
    EXPECT_TRUE(readFilamentPresent("ok T"));
    EXPECT_FALSE(readFilamentPresent("ok F"));
    EXPECT_FALSE(readFilamentPresent("ok  T"));  // an empty word counts: the second word is empty
}

TEST(StatusHub, FilamentAccountingFollowsTheExtruder)
{
    FilamentAccount a;
    a.printingTick(0);
    a.printingTick(15);
    EXPECT_FLOAT_EQ(a.usedMm, 0.0f);  // within 20 mm of the last position
    a.printingTick(30);
    EXPECT_FLOAT_EQ(a.usedMm, 30.0f);

    // The board's position wraps back after about a metre.
    FilamentAccount wrap;
    wrap.printingTick(950);
    wrap.printingTick(3);
    EXPECT_FLOAT_EQ(wrap.offsetMm, 1000.0f);
    wrap.printingTick(40);
    EXPECT_FLOAT_EQ(wrap.usedMm, 1040.0f);

    FilamentAccount back;  // a retraction far back is no wrap
    back.printingTick(500);
    back.printingTick(3);
    EXPECT_FLOAT_EQ(back.offsetMm, 0.0f);
    EXPECT_FLOAT_EQ(back.lastPosition, 3.0f);
}

TEST(StatusHub, APrintsFilamentIsCountedOnce)
{
    FilamentAccount a;
    a.printingTick(123.9f);
    EXPECT_EQ(a.idleTick(), 123);  // first idle tick after the print
    EXPECT_FLOAT_EQ(a.usedMm, 123.9f);
    EXPECT_EQ(a.idleTick(), 0);  // the next one clears the accounting
    EXPECT_FLOAT_EQ(a.usedMm, 0.0f);
    EXPECT_EQ(a.idleTick(), 0);
}

TEST(StatusHub, NetworkModeFromTheSwitches)
{
    struct Case {
        const char *hotspot, *wifi, *ethernet;
        int mode;
    } cases[] = {
        {"OFF", "OFF", "ON", NETWORK_ETHERNET},  // as first created
        {"ON", "ON", "ON", NETWORK_HOTSPOT},
        {"OFF", "ON", "ON", NETWORK_WIFI},
        {"on", "OFF", "OFF", NETWORK_NONE},      // only exactly "ON" counts
        {" ON", "OFF", "OFF", NETWORK_NONE},
        {"OFF", "OFF", "OFF", NETWORK_NONE},
    };
    for (const Case &c : cases)
        EXPECT_EQ(networkModeFromSwitches(c.hotspot, c.wifi, c.ethernet), c.mode)
            << c.hotspot << c.wifi << c.ethernet;
}
