// Writes PNG pictures of the dialogs, the keyboard pages and the language page,
// with the panel's font, into <build>/screenshots/uikit, for a person to look at.
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QTranslator>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/sendfiledialog.h"
#include "Dialog/twobuttondialog.h"
#include "UI/kit/keyboard.h"
#include "UI/kit/language.h"
#include "platform/rootpath.h"
#include "resources/resources.h"

namespace {

// Takes the build folder from the environment, or the current folder when the variable is unset or
// empty. mkpath() also succeeds when the folder exists, so calling this for each picture does no
// harm.
QString outDir()
{
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/uikit");
    QDir().mkpath(dir);
    return dir;
}

// A failed save ends only this helper: the ASSERT returns from shoot(), the failure is recorded
// and the calling test goes on with its next picture. The function must return void for ASSERT to
// compile.
void shoot(QWidget *w, const QString &name)
{
    w->show();
    // Runs the event loop for a moment so that the show, layout and first paint are handled before
    // the grab.
    QTest::qWait(30);
    const QPixmap pixmap = w->grab();
    ASSERT_TRUE(pixmap.save(outDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

class Screenshots : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The font file has to be installed below the
    // root prefix before it can be loaded, and both must be done before a dialog is built.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(installPanelFont(QString::fromStdString(tessaro::rootPrefix())));
        ASSERT_FALSE(loadPanelFont().isEmpty());
    }
};

}  // namespace

TEST_F(Screenshots, Dialogs)
{
    TwoButtonDialog two("", "Delete this file?\nmodel.gx", "", "");
    shoot(&two, "dialog_two_button");
    OneButtonDialog one("", "USB Disk mount error!\nPlease try again.", "");
    shoot(&one, "dialog_one_button");
    NoButtonDialog none("Machine stoppage", "Please reboot the machine");
    shoot(&none, "dialog_no_button");
    ProgressDialog progress("", "Copying model.gx");
    // 120 of 200 is 60 per cent, a part-way state in which the filled and the empty part of the
    // bar can both be judged.
    progress.setMax(200);
    progress.setValue(120);
    shoot(&progress, "dialog_progress");
    OneLableDialog label("Heating...\nPlease wait");
    shoot(&label, "dialog_one_label");
    SendFileDialog send("Receiving file\nfrom the slicer");
    shoot(&send, "dialog_send_file");
    DynamicWaitingDialog waiting("Loading...");
    shoot(&waiting, "dialog_waiting");
}

TEST_F(Screenshots, ScriptsOfTheFifteenLanguages)
{
    // Puts Han, kana, Hangul, Thai, Arabic, Cyrillic and accented Latin letters into one label, so
    // a script that the font lacks stands out in a single picture.
    OneButtonDialog mixed("", QString::fromUtf8("中文 日本語 한국어\nภาษาไทย العربية\nРусский Türkçe Ő"), "");
    shoot(&mixed, "dialog_scripts");
    // Captions through the catalogues.
    for (const char *key : {"chinese-cn", "thai", "arabic", "russian"}) {
        QTranslator t;
        // The catalogue name carries no suffix; QTranslator adds ".qm" itself when it looks for
        // the file.
        ASSERT_TRUE(t.load(Language::catalogueName(key)));
        // Installed before the dialogs are built, so that captions looked up in their constructors
        // already come from this catalogue.
        QCoreApplication::installTranslator(&t);
        TwoButtonDialog two("", QString::fromUtf8("3D"), "", "");
        ProgressDialog progress("", "");
        shoot(&two, QStringLiteral("dialog_two_button_") + key);
        shoot(&progress, QStringLiteral("dialog_progress_") + key);
        // Qt asks the latest translator first and falls back to older ones. Taking this one out
        // each round keeps a text missing in the next language from appearing in the previous one.
        QCoreApplication::removeTranslator(&t);
    }
}

TEST_F(Screenshots, TwoLineNoticesInTheWideScripts)
{
    // The disk notice in Japanese once lost its "U" at the left edge; ideographs
    // and Thai marks of two lines touched before the font had a line gap.
    for (const char *key : {"japanese", "chinese-cn", "thai", "korean"}) {
        QTranslator t;
        ASSERT_TRUE(t.load(Language::catalogueName(key)));
        QCoreApplication::installTranslator(&t);
        // The context and the source text, line break included, form the lookup key. If either
        // differs from the catalogue, translate() returns the English text without an error and
        // the test would measure the wrong words.
        OneButtonDialog disk("", QCoreApplication::translate("MainWindow", "USB Disk mount error!\nPlease try again."), "");
        auto *label = disk.findChild<QLabel *>(QStringLiteral("label"));
        ASSERT_NE(label, nullptr);
        // The label has not been shown yet, so its style sheet font is not applied. Without this
        // the metrics would be those of the default font.
        label->ensurePolished();
        // Each line is measured on its own, because the label breaks at the line feeds and its
        // width has to hold the longest single line.
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << key << " " << line.toStdString();
        shoot(&disk, QStringLiteral("dialog_usb_notice_") + key);
        // The blank after the line break belongs to the lookup key and must stay.
        TwoButtonDialog stop("", QCoreApplication::translate("BuildPrint", "Are you sure to\n cancel print job?"), "", "");
        shoot(&stop, QStringLiteral("dialog_stop_") + key);
        QCoreApplication::removeTranslator(&t);
    }
    // U+2103 is a single character that holds both the degree sign and the C; the picture shows
    // how the panel font draws it within a reading.
    OneLableDialog degrees(QString::fromUtf8("25\u2103 / 230\u2103"));
    shoot(&degrees, QStringLiteral("dialog_degrees"));
}

TEST_F(Screenshots, LongQuestionsShrinkToTheirBoxInEveryLanguage)
{
    // Texts whose first letters or last words were cut at the box's edges.
    struct Case {
        // The first two select the translation and must match a catalogue entry exactly; the third
        // is the picture's file name and is used for English only.
        const char *context, *text, *shot;
        // Chooses the dialog class, whose label box the text has to fit.
        bool twoButtons;
    } cases[] = {
        {"FactorySetting", "Restore to factory setting?", "dialog_factory_reset", true},
        {"BuildPrint", "Extruder temperature out\nof range, continue printing?", "dialog_over_temperature", true},
        {"MyminiFactoryConfig", "Please re-register the printer", "dialog_reregister", false},
        {"BoardNotice", "The printer is not answering.\nPlease try again.", "dialog_not_answering", false},
    };
    for (const char *key : {"english", "chinese-cn", "japanese", "german", "french", "spanish", "arabic", "thai",
                            "korean", "hungary", "portuguess", "russian", "dutch", "polish", "turkey"}) {
        QTranslator t;
        // English loads like the others, but its catalogue holds no translations, so translate()
        // returns the source text.
        ASSERT_TRUE(t.load(Language::catalogueName(key)));
        QCoreApplication::installTranslator(&t);
        for (const Case &c : cases) {
            const QString text = QCoreApplication::translate(c.context, c.text);
            // Held by the base class so that both dialog kinds share the check; the dialog is
            // destroyed at the end of each round, before the translator is removed.
            std::unique_ptr<QDialog> dialog;
            if (c.twoButtons)
                dialog = std::make_unique<TwoButtonDialog>("", text, "", "");
            else
                dialog = std::make_unique<OneButtonDialog>("", text, "");
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"));
            ASSERT_NE(label, nullptr);
            label->ensurePolished();
            // Taken after polishing, so the font measured is the one the label really uses,
            // including a size reduced to fit.
            const QFontMetrics m(label->font());
            // Reads the label's own text and not the translated string, so line breaks that the
            // dialog may have set itself are measured as they will appear.
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(m.horizontalAdvance(line), label->width()) << key << " " << line.toStdString();
            // Four questions in fifteen languages would make 60 pictures. All are measured, but
            // only the four English ones are saved.
            if (QLatin1String(key) == QLatin1String("english"))
                shoot(dialog.get(), QLatin1String(c.shot));
        }
        QCoreApplication::removeTranslator(&t);
    }
}

TEST_F(Screenshots, KeyboardPages)
{
    Keyboard k(false, "name:Tessaro");
    // The keys act on the press, so no release is needed to change the page.
    auto press = [&](const char *name) { QTest::mousePress(k.findChild<QToolButton *>(name), Qt::LeftButton); };
    shoot(&k, "keyboard_digits");
    press("letter");
    shoot(&k, "keyboard_letters_1");
    // The case is switched on the first letter page and must still hold after "down", so the next
    // picture shows the second page in capitals.
    press("pushButton_cap");
    press("down");
    shoot(&k, "keyboard_letters_2_caps");
    press("sign");
    shoot(&k, "keyboard_signs_1");
    // The same "down" button turns the sign pages here, as it acts on the group of pages that is
    // open.
    press("down");
    shoot(&k, "keyboard_signs_2");
    // Password mode is off, yet the digits must appear masked because of the PIN tag.
    Keyboard pin(false, "PIN:1234");
    shoot(&pin, "keyboard_pin_masked");
}

TEST_F(Screenshots, LanguagePages)
{
    // One page object is used for all three pictures; it keeps its position between them, so the
    // order of shots and presses matters.
    Language page;
    shoot(&page, "language_1");
    QTest::mousePress(page.findChild<QToolButton *>("down"), Qt::LeftButton);
    shoot(&page, "language_2");
    QTest::mousePress(page.findChild<QToolButton *>("down"), Qt::LeftButton);
    shoot(&page, "language_3");
}

TEST_F(Screenshots, PictureSheet)
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/Resource/icon"));
    while (it.hasNext()) {
        it.next();
        // Keeps the animation, the licence text and the large backgrounds off the sheet, as their
        // names either lack the suffix or contain "bg".
        if (it.fileName().endsWith(QLatin1String(".png")) && !it.fileName().contains(QLatin1String("bg")))
            names << it.fileName();
    }
    // The iterator promises no order; sorting keeps a picture easy to find and the sheets of two
    // runs comparable.
    names.sort();
    const int cols = 8;
    const int cell = 92;
    // The row count is rounded up so that a last, partly filled row gets its space: 201 names give
    // (201 + 7) / 8 = 26 rows and a height of 26 * 92 = 2392 pixels.
    QImage sheet(cols * cell, ((names.size() + cols - 1) / cols) * cell, QImage::Format_ARGB32);
    // A new QImage of a given size holds undefined pixels, so it is filled before anything is
    // drawn.
    sheet.fill(QColor("#e8e8ec"));
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    for (int i = 0; i < names.size(); ++i) {
        // Fills row by row: picture 10 lands in column 2 of row 1, at x = 184 and y = 92.
        const QRect r((i % cols) * cell, (i / cols) * cell, cell, cell);
        const QImage img(ICON_PATH + names[i]);
        // Only pictures wider than 88 pixels are reduced, keeping their proportions. Smaller ones
        // stay at their true size, so a picture with too few pixels is not hidden by scaling.
        const QImage shown = img.width() > cell - 4 ? img.scaledToWidth(cell - 4, Qt::SmoothTransformation) : img;
        // The pictures of the top bar get a dark field, painted first so that it lies behind the
        // picture; it ends 14 pixels above the cell's bottom to leave the name readable.
        if (names[i].startsWith(QLatin1String("top_")))
            p.fillRect(r.adjusted(2, 2, -2, -14), QColor("#2f3a48"));
        // Centres the picture in the upper 78 pixels of the cell; the lower 14 belong to the name.
        // A picture of 48 by 48 starts 22 pixels from the left and 15 from the top.
        p.drawImage(r.x() + (cell - shown.width()) / 2, r.y() + (cell - 14 - shown.height()) / 2, shown);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, cell - 14, 0, 0), Qt::AlignCenter, names[i]);
    }
    // Painting has to be finished before the image is written.
    p.end();
    ASSERT_TRUE(sheet.save(outDir() + QStringLiteral("/pictures.png")));
}

