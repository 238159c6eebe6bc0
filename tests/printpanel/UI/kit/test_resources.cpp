// The built-in resources: every picture the screens name, the animation, the
// licence text and the fifteen catalogues; the panel font's line gap, its
// degree-Celsius sign and the Arabic face reaching pages already open.
#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QMovie>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include "platform/rootpath.h"
#include "resources/resources.h"

namespace {

// Every picture name that the screens of the whole system use.
const char *const kPictures[] = {
    "bg.png", "bg1.png", "Ethernet_bg.png", "Update_bg.png",
    "Build.png", "Build_c.png", "Filament.png", "Filament_c.png", "Tools.png", "Tools_c.png",
    "top_WiFi.png", "top_WiFiNoNetwork.png", "top_Hotspot.png", "top_Ethernet.png",
    "top_EthernetNoNetwork.png", "top_USB.png", "top_camera.png", "top_Preheat_1.png",
    "top_Preheat_2.png", "top_Preheat_3.png", "top_plimmcloud.png", "top_polarcloud.png",
    "top_myminifactory.png",
    "Back.png", "Back_c.png", "Previous.png", "Previous_c.png", "Previous_d.png", "Next.png",
    "Next_c.png", "Next_d.png", "Up.png", "Up_c.png", "Down.png", "Down_c.png",
    "ON.png", "OFF.png",
    "Network.png", "Network_c.png", "Preheat.png", "Preheat_c.png", "Setting.png", "Setting_c.png",
    "About.png", "About_c.png",
    "Printer_status.png", "Printer_status_c.png", "language.png", "language_c.png", "calibration.png",
    "calibration_c.png", "home.png", "home_c.png", "manual_control.png", "manual_control_c.png",
    "camera.png", "camera_c.png", "filament_detection.png", "filament_detection_n.png", "light.png",
    "light_n.png", "buzzer_up.png", "buzzer_down.png", "Factory_settings.png", "Factory_settings_c.png",
    "upgrade.png", "upgrade_c.png", "nozzle_check.png", "nozzle_check_c.png", "leveling_adjust.png",
    "leveling_adjust_c.png", "nozzle.png", "nozzle_c.png",
    "status-Extruder.png", "status-Platform.png", "status-Filament.png",
    "Internal Memory.png", "USB Stick.png", "Folder.png", "G_File.png", "Select.png", "Select_h.png",
    "Start.png", "cancel.png", "cancel_c.png", "delete.png", "delete_c.png", "copy.png", "copy_c.png",
    "model_build.png", "model_build_c.png", "model_copy.png", "model_copy_c.png", "model_delete.png",
    "model_delete_c.png", "time.png", "filament_s.png",
    "Pause.png", "Pause_c.png", "Resume.png", "Resume_c.png", "Abort.png", "Abort_c.png", "More.png",
    "More_c.png", "Extruder_s.png", "Platform_s.png", "moredetails.png", "moredetails_n.png",
    "morefilament.png", "morefilament_n.png", "morelighton.png", "morelightoff.png", "time_b.png",
    "time_r.png",
    "Plus.png", "Plus_c.png", "Minus.png", "Minus_c.png",
    "Load.png", "Load_c.png", "Unload.png", "Unload_c.png", "manualload.png", "Extruder.png",
    "u.png", "u_h.png", "d.png", "d_h.png", "l.png", "l_h.png", "r.png", "r_h.png", "f.png", "f_h.png",
    "b.png", "b_h.png",
    "nozzle1.png", "nozzle2.png", "selectOk.png",
    "WiFi.png", "WiFi_c.png", "Hotspot.png", "Hotspot_c.png", "Ethernet.png", "Ethernet_c.png",
    "cloud.png", "cloud_c.png", "WiFi_01.png", "WiFi_02.png", "WiFi_03.png", "WiFi_04.png",
    "WiFi_01_lock.png", "WiFi_02_lock.png", "WiFi_03_lock.png", "WiFi_04_lock.png", "OK.png",
    "show.png", "hide.png",
    "plimmcloud.png", "plimmcloud_c.png", "polarcloud.png", "polarcloud_c.png", "myminifactory.png",
    "autoidling.png", "autoprinting.png", "camera_select.png", "camera_select_c.png",
    "manualCameraYES.png", "manualCameraNO.png", "manualUpanYES.png", "manualUpanNO.png",
    "Cap.png", "Cap_h.png", "space.png", "space_c.png", "k_delete2.png", "Yes.png", "Yes_c.png",
};

// These are the spellings used in the catalogue file names and as stored keys, so "hungary" and
// "portuguess" must stay as they are.
const char *const kLanguageKeys[] = {"chinese-cn", "english", "japanese", "german", "french",
                                     "spanish", "arabic", "thai", "korean", "hungary",
                                     "portuguess", "russian", "dutch", "polish", "turkey"};

}  // namespace

TEST(Resources, EveryPictureResolvesAndIsNotBlank)
{
    for (const char *name : kPictures) {
        SCOPED_TRACE(name);
        // An unknown resource path gives a null image and no error, so a mistyped name on a screen
        // would simply show nothing.
        const QImage img(ICON_PATH + QLatin1String(name));
        ASSERT_FALSE(img.isNull());
        // Checks the shorter side, so a long but very flat picture fails as well.
        EXPECT_GE(qMin(img.width(), img.height()), 16);
        // Something is drawn: not every pixel is the same.
        const QImage small = img.convertToFormat(QImage::Format_ARGB32);
        bool varied = false;
        // Compares with the top left pixel and stops at the first difference, so a fully
        // transparent or one-coloured picture is scanned to its end and fails.
        for (int y = 0; y < small.height() && !varied; ++y)
            for (int x = 0; x < small.width() && !varied; ++x)
                varied = small.pixel(x, y) != small.pixel(0, 0);
        EXPECT_TRUE(varied);
    }
    // Confirms that a missing picture does give a null image, without which the checks above would
    // prove nothing.
    EXPECT_TRUE(QImage(ICON_PATH + "no_such_picture.png").isNull());
}

TEST(Resources, WaitingAnimationAndLicenceText)
{
    QMovie movie(ICON_PATH + "waiting.gif");
    // A movie is valid only if the file is found and Qt has a reader for its format, so this also
    // covers the GIF support.
    ASSERT_TRUE(movie.isValid());
    EXPECT_GT(movie.frameCount(), 1);
    // currentImage() is empty until a frame has been read, so the first one is loaded before its
    // size is checked.
    EXPECT_TRUE(movie.jumpToFrame(0));
    EXPECT_EQ(movie.currentImage().size(), QSize(32, 32));

    QFile licences(ICON_PATH + "licenses.txt");
    ASSERT_TRUE(licences.open(QIODevice::ReadOnly));
    // Decoded as UTF-8, so that names with accented letters would survive.
    const QString text = QString::fromUtf8(licences.readAll());
    EXPECT_TRUE(text.startsWith("Open-source software"));
    // A sample of the components; it shows that the list was filled in and does not prove it
    // complete.
    for (const char *component : {"libqt5core5a", "libssl3", "libcurl4", "fonts-unifont"})
        EXPECT_TRUE(text.contains(component)) << component;
}

TEST(Resources, FifteenCataloguesLoad)
{
    for (const char *key : kLanguageKeys) {
        SCOPED_TRACE(key);
        QTranslator t;
        // The prefix and the key make the file name, for example "firmware_thai"; QTranslator
        // finds the ".qm" suffix itself.
        ASSERT_TRUE(t.load(TRANSLATION_PATH + "firmware_" + key));
        // Asks the translator directly. It returns an empty string for an unknown text, where
        // QCoreApplication::translate() would return the source text and hide the gap.
        const QString cancel = t.translate("ProgressDialog", "Cancel");
        // English is the source language: its catalogue holds no translations.
        EXPECT_EQ(cancel.isEmpty(), QString(key) == "english");
    }
}

TEST(Resources, PanelFontCoversTheScriptsOfTheFifteenLanguages)
{
    // Installing puts the font file below the test's root, which the next line confirms;
    // loadPanelFont() then registers it and returns its family name.
    ASSERT_TRUE(installPanelFont(QString::fromStdString(tessaro::rootPrefix())));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(tessaro::rootPath(kPanelFontPath))).exists());
    const QString family = loadPanelFont();
    ASSERT_FALSE(family.isEmpty());
    // The braces matter: with round brackets this line would declare a function.
    const QFontMetrics metrics{QFont(family)};
    // Chinese, Japanese, Korean, Thai, Arabic, Russian, and the Latin letters of the rest.
    for (const char32_t c : {U'中', U'の', U'한', U'ก', U'ع', U'Ж', U'ő', U'ş', U'ñ', U'ę'})
        EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << uint32_t(c);
}

namespace {

// Returns an empty name when the installation fails. ASSERT cannot be used in a function that
// returns a value, so the callers assert on the name.
QString panelFamily()
{
    if (!installPanelFont(QString::fromStdString(tessaro::rootPrefix())))
        return QString();
    return loadPanelFont();
}

// Gives every label the same size and colours, so two images can be compared pixel by pixel. The
// style sheet names a size but no family, so the face still comes from the label's own font or the
// application's.
QImage drawn(QLabel &label)
{
    label.resize(80, 24);
    label.setStyleSheet(QStringLiteral("font: 16px; color: black; background: white;"));
    return label.grab().toImage();
}

}  // namespace

TEST(Resources, PanelFontLeavesAGapBetweenLinesButNotAboveOne)
{
    const QString family = panelFamily();
    ASSERT_FALSE(family.isEmpty());
    // Ideographs fill the whole em: without a gap two lines of them touch.
    for (const int px : {14, 16}) {
        QFont font(family);
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        // leading() is the gap between two lines and is not part of height(), so both checks can
        // hold together: at 16 pixels a line may be 17 high with at least one more pixel before
        // the next.
        EXPECT_GE(metrics.leading(), 1) << px;
        EXPECT_LE(metrics.height(), px + 1) << px;  // a one-line label needs no more room
    }
}

TEST(Resources, TheDegreeCelsiusSignIsDrawnAsDegreeAndC)
{
    ASSERT_FALSE(panelFamily().isEmpty());
    // U+2103 is one character; the label below spells the same reading with the degree sign U+00B0
    // and a letter C.
    QLabel sign(QString::fromUtf8("25\u2103"));
    QLabel spelled(QString::fromUtf8("25\u00b0C"));
    // A control: if labels came out blank or all alike, the first comparison would pass and this
    // one would fail.
    QLabel other(QString::fromUtf8("25t"));
    EXPECT_EQ(drawn(sign), drawn(spelled));
    EXPECT_NE(drawn(sign), drawn(other));
}

TEST(Resources, SwitchingToArabicReachesThePagesAlreadyOpen)
{
    ASSERT_FALSE(panelFamily().isEmpty());
    // The Arabic face comes from the host system and not from the built-in resources, so its
    // absence skips the test instead of failing it.
    if (!QFileInfo::exists(QLatin1String(kArabicFontSource)))
        GTEST_SKIP() << "no Arabic face at " << kArabicFontSource;
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white;"));
    QLabel caption(QString::fromUtf8("\u0627\u0644\u062e\u064a\u0637"), &page);
    // Sets the size only. A family named here would win over the application's font and the switch
    // could not reach the label.
    caption.setStyleSheet(QStringLiteral("font: 16px; color: black;"));
    page.show();
    const QString panel = caption.font().family();
    // Called after show(), because the point is that existing widgets change without being built
    // again.
    applyLanguageFont(QStringLiteral("arabic"));
    EXPECT_NE(caption.font().family(), panel);
    // The size from the style sheet must survive the change of family.
    EXPECT_EQ(caption.font().pixelSize(), 16);
    // The change affects the whole application, so going back also keeps later tests from drawing
    // with the Arabic font.
    applyLanguageFont(QStringLiteral("english"));
    EXPECT_EQ(caption.font().family(), panel);
}

// In Arabic the Latin letters and signs of a reading ("X", "Z", "°C") come from
// the proportional Latin face, like the digits beside them, not from the
// panel's pixel font.
TEST(Resources, ArabicReadingsDrawTheirLatinLettersInTheLatinFace)
{
    ASSERT_FALSE(panelFamily().isEmpty());
    if (!QFileInfo::exists(QLatin1String(kArabicFontSource)) || !QFileInfo::exists(QLatin1String(kArabicLatinFontSource)))
        GTEST_SKIP() << "no Arabic or Latin face";
    const QString letters = QString::fromUtf8("XYZ\u00b0C");
    QLabel reading(letters);
    // The image in the panel font is taken before the switch and serves as the control at the end.
    const QImage panel = drawn(reading);
    applyLanguageFont(QStringLiteral("arabic"));
    const QImage arabic = drawn(reading);
    // Switched back before the reference label is made, so that it differs from the panel font
    // only through the face set on it below.
    applyLanguageFont(QStringLiteral("english"));
    // Registers the Latin face on its own. The result is -1 when the file cannot be used, and the
    // family name is looked up by this number.
    const int id = QFontDatabase::addApplicationFont(QLatin1String(kArabicLatinFontSource));
    ASSERT_GE(id, 0);
    QLabel latin(letters);
    latin.setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0)));
    // Equal pixels show that the letters and the degree sign come from the Latin face; the
    // comparison with the panel image rules out that the switch had no effect.
    EXPECT_EQ(arabic, drawn(latin));
    EXPECT_NE(arabic, panel);
}
