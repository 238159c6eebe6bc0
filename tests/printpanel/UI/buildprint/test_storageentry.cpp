// The road from the file page: its print button opens the printing page, which
// runs the job to its end codes.
#include "jobsupport.h"

#include "UI/buildprint/printentry.h"
#include "UI/printing/buildfilemanage.h"
#include "UI/printing/printinghost.h"

namespace {

using namespace jobtest;

TEST_F(JobTest, FilePagePrintButtonStartsTheJob)
{
    wireStoragePrintRequests();
    const std::string path = plainJob("chosen.gcode", 30);
    auto *filePage = new BuildFileManage(QString::fromStdString(path));
    BuildFileManage::instBuildFileManage = filePage;
    filePage->show();
    press(filePage, "buildPrint");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    QPointer<BuildPrint> page(BuildPrint::instBuildPrint);
    EXPECT_EQ(page->filePathName, QString::fromStdString(path));
    EXPECT_TRUE(PrintingHost::instance()->isPrinting());

    // A second request while the job runs opens nothing.
    PrintingHost::instance()->requestPrint(QString::fromStdString(path));
    EXPECT_EQ(BuildPrint::instBuildPrint, page.data());

    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_FALSE(PrintingHost::instance()->isPrinting());
    EXPECT_TRUE(inOrder(commands(), {"M18", "G1 X0 Y0 F3000", "G1 X29 Y29 F3000", "M107", "G92 E0"}));
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "completed"}));
    filePage->close();
}

}  // namespace
