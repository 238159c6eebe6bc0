// PNG pictures of the storage chooser, both lists and the file page, with
// the panel's font and real print files (the slicer's ring and gx files made
// from it), into <build>/screenshots/printing for a person to look at.
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include "UI/printing/build.h"
#include "UI/printing/buildfilemanage.h"
#include "UI/printing/showtfcard.h"
#include "UI/printing/showudisk.h"
#include "fixtures.h"
#include "labelfit.h"
#include "platform/rootpath.h"
#include "resources/resources.h"
#include "screen_support.h"

namespace {

QString outDir()
{
    const QByteArray build = qgetenv("TESSARO_BINARY_DIR");
    const QString dir = (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) +
                        QStringLiteral("/screenshots/printing");
    QDir().mkpath(dir);
    return dir;
}

// Checks that no caption is cut, then saves the picture.
void shoot(QWidget *w, const QString &name)
{
    w->show();
    QTest::qWait(30);
    EXPECT_EQ(labelfit::cutReport(w), "") << name.toStdString();
    ASSERT_TRUE(w->grab().save(outDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// A preview as the slicer draws one: the model in grey on a dark plate.
QByteArray preview(const QColor &model)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(40, 44, 52));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(model.darker(), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 100), 70, 70);
    p.setPen(QPen(model, 22));
    p.drawEllipse(QPointF(100, 100), 60, 60);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ringGcode()
{
    QFile f(QString::fromLocal8Bit(qgetenv("TESSARO_FIXTURE_DIR")) + "/ring.gcode");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Screenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(installPanelFont(QString::fromStdString(tessaro::rootPrefix())));
        ASSERT_FALSE(loadPanelFont().isEmpty());
    }
    StorageFixture fx;
};

TEST_F(Screenshots, StorageScreens)
{
    const QByteArray ring = ringGcode();
    ASSERT_FALSE(ring.isEmpty());
    GxSpec gx;
    gx.gcode = ring;
    gx.timeUsed = 2 * 3600 + 17 * 60;
    gx.materialUsed = 4850;
    gx.firstImage = preview(QColor(230, 120, 40));
    ASSERT_TRUE(writeFile(fx.data + "/ring_orange.gx", gxBytes(gx)));
    gx.firstImage = preview(QColor(60, 160, 230));
    ASSERT_TRUE(writeFile(fx.data + "/ring_blue_with_a_very_long_name.gx", gxBytes(gx)));
    ASSERT_TRUE(writeFile(fx.data + "/ring.gcode", ring));
    ASSERT_TRUE(writeFile(fx.data + "/calibration.g", "M104 S200\n"));
    ASSERT_TRUE(writeFile(fx.data + "/spare.gcode", ring));
    QDir(fx.media).mkdir("models");
    ASSERT_TRUE(writeFile(fx.media + "/ring_usb.gx", gxBytes(gx)));
    ASSERT_TRUE(writeFile(fx.media + "/ring.gcode", ring));
    fx.usbMounted = true;

    auto *build = new Build();
    Build::instBuild = build;
    shoot(build, "chooser");
    fx.unplug();
    QTest::qWait(20);
    shoot(build, "chooser_no_usb");
    fx.plug();
    QTest::qWait(20);

    auto *tf = new ShowTFCard();
    shoot(tf, "list_internal");
    tf->itemDoLongClicked(tf->findChild<QTableWidget *>("tableWidget")->item(0, 3));
    shoot(tf, "list_internal_select");
    tf->close();

    auto *usb = new ShowUDisk();
    shoot(usb, "list_usb");
    usb->close();

    auto *page = new BuildFileManage(fx.data + "/ring_orange.gx");
    shoot(page, "file_page");
    page->close();
    // Sixteen characters: the label is narrower, so the middle goes and the suffix stays.
    ASSERT_TRUE(writeFile(fx.data + "/ring-0.3mm.gcode", ring));
    page = new BuildFileManage(fx.data + "/ring-0.3mm.gcode");
    shoot(page, "file_page_plain");
    auto *name = page->findChild<QLabel *>("labelPrintFileName");
    EXPECT_TRUE(name->text().endsWith(".gcode")) << name->text().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    page->close();
    build->close();
}

// The texts in every language, to see that the fonts have them (Arabic with
// its joining face in front of the panel's font) and that none is cut.
TEST_F(Screenshots, TranslatedTexts)
{
    for (const char *key : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage language(key);
        ASSERT_TRUE(language.loaded()) << key;
        fx.usbMounted = false;
        auto *build = new Build();
        shoot(build, QString("chooser_no_usb_%1").arg(key));
        GxSpec gx;
        gx.firstImage = preview(QColor(120, 200, 90));
        ASSERT_TRUE(writeFile(fx.data + "/ring_green.gx", gxBytes(gx)));
        auto *page = new BuildFileManage(fx.data + "/ring_green.gx");
        shoot(page, QString("file_page_%1").arg(key));
        page->close();
        build->close();
        auto *list = new ShowTFCard();
        shoot(list, QString("list_internal_%1").arg(key));
        list->close();
        closeAllScreens();
    }
}

}  // namespace
