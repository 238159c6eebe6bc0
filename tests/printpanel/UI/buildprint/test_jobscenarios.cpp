// Print jobs through the printing page against the simulated board: start to
// end with a real slicer file, pauses, resume refused without filament, cancel,
// over-temperature, the minute counter and the error endings.
#include "jobsupport.h"

#include "Dialog/onelabledialog.h"
#include "Files/settingsfiles.h"

#include <QtCore/QMetaObject>
#include <cstdlib>
#include <optional>

namespace {

using namespace jobtest;

const std::vector<std::string> kHoming = {
    "G1 Z1000 F300", "M112", "G1 Z-1000 F300", "M112", "G1 Z1000 F300", "M112",
    "G1 X1000 F2000", "M112", "G1 X-1000 F1000", "M112", "G1 X1000 F1000", "M112",
    "G1 Y-1000 F2000", "M112", "G1 Y1000 F1000", "M112", "G1 Y-1000 F1000", "M112"};
const std::vector<std::string> kEndCodes = {"M18", "M50 S0", "M112", "M17 Y", "G92 E0"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A nozzle line as the loop sends it: the target capped at 240 and less the
// offset of 10 (never below 0), "T0" added.
std::string nozzleLine(const std::string &code)
{
    const bool nozzle = code.rfind("M104 S", 0) == 0 || code.rfind("M109 S", 0) == 0;
    if (!nozzle || code.find(" T") != std::string::npos)
        return code;
    const int target = std::stoi(code.substr(6));
    return code.substr(0, 4) + " S" + std::to_string(std::max(0, std::min(target, 240) - 10)) + " T0";
}

// The command part of every line of a file, as the print loop sends it.
std::vector<std::string> fileCommands(const std::string &path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        std::string code = line.substr(0, line.find(';'));
        while (!code.empty() && (code.back() == ' ' || code.back() == '\r'))
            code.pop_back();
        if (!code.empty())
            out.push_back(nozzleLine(code));
    }
    return out;
}

TEST_F(JobTest, RealSlicerFileFromStartToEndCodes)
{
    const char *dir = std::getenv("TESSARO_FIXTURE_DIR");
    ASSERT_NE(dir, nullptr);
    const std::string path = *g_root / "/data/ring.gcode";
    std::filesystem::copy_file(std::string(dir) + "/ring.gcode", path,
                               std::filesystem::copy_options::overwrite_existing);
    const int minutesBefore = FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes();
    tessaro::ScopedTimeScale patient(0.05);

    QPointer<BuildPrint> page = openJob(path);
    ASSERT_FALSE(closed(page));
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 3);
    ASSERT_TRUE(waitFor([&] { return page && page->isStreamStarted(); }));
    // A whole slicer file, line by line: the bound is for a heavily loaded machine.
    ASSERT_TRUE(waitFor([&] { return closed(page); }, 600000));
    EXPECT_EQ(noticeText(), "Build completed!");
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "completed"}));

    const std::vector<std::string> expected =
        std::vector<std::string>{"M18", "M140 S0", "M104 S0 T0", "M140 S0", "M104 S190 T0"} + kHoming +
        std::vector<std::string>{"M112", "G90", "G92 X80 Y-75 Z149.65 A0 B0", "M140 S0", "M104 S190 T0",
                                 "G1 X-70 Y70 F2000", "G1 Z75 F300",
                                 "M104 S190 T0", "M140 S0"} +
        fileCommands(path) +
        std::vector<std::string>{"M107", "M140 S0", "M104 S0 T0", "M50 S0", "G1 X150 Y-150 F2000", "G90",
                                 "G92 X80 Y-75 Z74.65", "G1 Y50 F3000", "M50 S0"} +
        kEndCodes + std::vector<std::string>{"M140 S0", "M104 S0 T0"};
    const std::vector<std::string> got = commands();
    EXPECT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
        ASSERT_EQ(got[i], expected[i]) << "at " << i;
    EXPECT_GE(FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes(), minutesBefore);
}

TEST_F(JobTest, PauseBeforeStreamingParksAfterHomingAndResumesFromThere)
{
    const std::string path = plainJob("early.gcode", 20);
    QPointer<BuildPrint> page = openJob(path);
    // The job heats and homes: the page takes a pause from here on.
    ASSERT_TRUE(waitFor([&] {
        return PrintJob::current() != nullptr && PrintJob::current()->state() == PrintJob::State::Heating &&
               commands().size() > 6;
    }));
    page->printPause();
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    ASSERT_TRUE(waitFor([&] { return page->isStartPositionReached(); }));
    ASSERT_TRUE(waitFor([&] { return std::find(reports.steps.begin(), reports.steps.end(), "paused") != reports.steps.end(); }));
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    EXPECT_FALSE(page->isStreamStarted());
    EXPECT_TRUE(inOrder(commands(), {"M140 S0", "M104 S0 T0", "G1 X70 Y-70 Z150", "M112", "G90",
                                     "G92 X80 Y-75 Z149.65 A0 B0", "M140 S0", "M104 S0 T0", "G1 X70 Y-70 F2000",
                                     "G1 Z150 F300"}));
    EXPECT_FALSE(inOrder(commands(), {"G1 X-70 Y70 F2000"}));
    EXPECT_DOUBLE_EQ(g_board->nozzleTarget(), 0.0);
    QTest::qWait(50);
    EXPECT_FALSE(page->isStreamStarted());

    // A resume heats again; the file then starts from the park position.
    press(page, "play_pause");
    EXPECT_EQ(page->printStatus(), BuildPrint::Printing);
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(inOrder(commands(), {"G1 Z150 F300", "M140 S60", "M104 S190 T0", "G1 X0 Y0 F3000", "M107"}))
        << joined(commands());
    EXPECT_EQ(reports.steps,
              (std::vector<std::string>{"started", "pauseRequested", "paused", "resumed", "completed"}));
}

TEST_F(JobTest, FilePauseLineParksAndResumeNeedsFilament)
{
    // A gx container whose header names 1234 mm of filament.
    std::string header(60, '\0');
    auto put = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((v >> (8 * i)) & 0xff);
    };
    put(24, 60);    // G-code offset
    put(28, 600);   // seconds
    put(32, 1234);  // filament, mm
    std::string body = "M104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < 30; ++i)
        body += (i == 15 ? std::string("M25\n") : std::string()) + "G1 X" + std::to_string(i) + " F3000\n";
    const std::string path = writeFile("paused.gx", header + body);
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("ON");
    struct Host : ChannelPrintJobHost {
        int filament = -1, timeUsed = -1;
        bool gx = false;
        void setPrintFilamentUsed(int mm) override { filament = mm; }
        void setPrintTimeUsed(int s) override { timeUsed = s; }
        void setprintFileIsGxFile(bool g) override { gx = g; }
    } host;
    PrintJobHost::install(&host);
    struct Uninstall {
        ~Uninstall() { PrintJobHost::install(nullptr); }
    } uninstall;

    QPointer<BuildPrint> page = openJob(path);
    ASSERT_TRUE(waitFor([&] { return page->isStreamStarted(); }));
    ASSERT_TRUE(waitFor([&] { return std::find(reports.steps.begin(), reports.steps.end(), "paused") != reports.steps.end(); }));
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    EXPECT_TRUE(inOrder(commands(), {"G1 X14 F3000", "G1 Z150 F300", "G1 X75 Y-75 F2000"}));
    EXPECT_FALSE(inOrder(commands(), {"G1 X15 F3000"}));

    // Paused seconds do not count.
    const int minutes = FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes();
    const int seconds = page->getPrintBuildTime();
    for (int i = 0; i < 300; ++i)
        QMetaObject::invokeMethod(page, "printFileHasSendProcess");
    EXPECT_EQ(page->getPrintBuildTime(), seconds);
    EXPECT_EQ(FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes(), minutes);

    // No filament: the resume is refused with the notice, twice without a second notice.
    // (The host gives the sensor as the board last answered; it asks again in the background.)
    g_board->setFilament(false);
    ASSERT_TRUE(waitFor([&] { return !host.filamentCheckStatu(); }));
    press(page, "play_pause");
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    EXPECT_EQ(noticeText(), "Filament Error");
    OneButtonDialog *first = OneButtonDialog::instOneButtonDialog;
    press(page, "play_pause");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, first);
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    closeNotices();

    g_board->setFilament(true);
    ASSERT_TRUE(waitFor([&] { return host.filamentCheckStatu(); }));
    press(page, "play_pause");
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(inOrder(commands(), {"G1 X75 Y-75 F2000", "G1 X15 F3000", "G1 X29 F3000", "M107", "G92 E0"}));
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "paused", "resumed", "completed"}));
    // The header's figures reach the main window, whose status tick counts the filament.
    EXPECT_EQ(host.filament, 1234);
    EXPECT_EQ(host.timeUsed, 600);
    EXPECT_TRUE(host.gx);
}

TEST_F(JobTest, PauseFromThePageWhileStreamingThenCancel)
{
    const std::string path = plainJob("cancel.gcode", 400);
    g_board->setCommandTimeAt("G1 X0 Y0 F3000", 5000);  // still streaming at the pause
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_TRUE(waitFor([&] { return page->isStreamStarted(); }));
    ASSERT_TRUE(waitFor([&] { return inOrder(commands(), {"G1 X5 Y5 F3000"}); }));

    // Printed seconds count into whole minutes of the stored total.
    const int minutes = FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes();
    const int seconds = page->getPrintBuildTime();
    for (int i = 0; i < 150; ++i)
        QMetaObject::invokeMethod(page, "printFileHasSendProcess");
    EXPECT_EQ(page->getPrintBuildTime(), seconds + 150);
    EXPECT_EQ(FILESNAMESPACE::PrintTotalMinutes()->getPrintTotalMinutes() - minutes, (seconds + 150) / 60 - seconds / 60);

    press(page, "play_pause");
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    ASSERT_TRUE(waitFor([&] { return std::find(reports.steps.begin(), reports.steps.end(), "paused") != reports.steps.end(); }));
    EXPECT_TRUE(inOrder(commands(), {"G1 Z150 F300", "G1 X75 Y-75 F2000"}));
    g_board->setCommandTimeUs(100);

    answerConfirmation("ok");
    press(page, "stop");
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    // The stop goes first, on the confirmation; the loop's own end ("M107")
    // comes beside it, and the park after both.
    EXPECT_TRUE(inOrder(commands(), std::vector<std::string>{"G1 X75 Y-75 F2000", "M112", "M140 S0", "M104 S0 T0",
                                                             "G1 Z150 F300", "G1 X70 Y-70 F2000", "G90",
                                                             "G1 Y50 F3000"} + kEndCodes));
    EXPECT_TRUE(inOrder(commands(), {"G1 X75 Y-75 F2000", "M107", "G1 Z150 F300"}));
    EXPECT_FALSE(inOrder(commands(), {"G1 X49 Y39 F3000", "G1 X49 Y39 F3000", "G1 X49 Y39 F3000"}));
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "paused", "cancelled"}));
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
}

TEST_F(JobTest, OverTemperatureStopsWithTheConfirmationOpen)
{
    // While the user looks at the stop confirmation, the nozzle runs away:
    // once while streaming, once while still homing.
    for (const bool streaming : {true, false}) {
        SCOPED_TRACE(streaming ? "streaming" : "homing");
        g_board->clearTrace();
        g_board->setCommandTimeUs(100);
        reports.steps.clear();
        closeNotices();
        // The host's last reading is one after the last case's runaway was switched off.
        ASSERT_TRUE(waitFor(
            [] { return PrintJobHost::instance()->getCurrentExtruderTemp() < printjob::kOverTemperature; }, 5000));
        // Long enough that the print outlasts a loaded machine's stop.
        const std::string path = plainJob("hot.gcode", 4000);
        // The loop's closing "M107" waits for a free slot for a grace of 2 s
        // (scaled) while the page's stop empties the board's queue: at a
        // quarter that grace still outlasts a busy machine's way there.
        std::optional<tessaro::ScopedTimeScale> patient;
        if (streaming) {
            g_board->setCommandTimeAt("G1 X0 Y0 F3000", 5000);
            patient.emplace(0.25);
        }
        QPointer<BuildPrint> page = openJob(path);
        if (streaming) {
            // The board turns slow at the file's first move. The stream counts
            // as started before the print loop has set the heaters for it: the
            // runaway must come after the first move has reached the board, or
            // the loop's own "M104" takes the nozzle back down before the
            // status tick sees it.
            ASSERT_TRUE(waitFor(
                [&] { return page->isStreamStarted() && inOrder(commands(), {"G1 X0 Y0 F3000"}); }));
        } else {
            g_board->setFault(boardsim::Fault::EndstopStuck, true);  // homing never ends
            ASSERT_TRUE(waitFor([&] { return inOrder(commands(), {"G1 Z1000 F300"}); }));
        }
        // Once the stop's confirmation is open, the nozzle runs away. The board
        // stays slow: the file must outlast the status tick that sees it.
        OnConfirmation runaway([] { g_channel->serialCheckCode("M104 S300"); });
        press(page, "stop");
        ASSERT_TRUE(waitFor([&] { return closed(page); }));
        g_board->setFault(boardsim::Fault::EndstopStuck, false);
        EXPECT_TRUE(runaway.seen);
        EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
        EXPECT_EQ(noticeText(), "Abnormally print.\nPlease check the extruder.");
        // The heaters-off codes were sent; a slow board carries them out in turn.
        EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() == 0.0 && g_board->bedTarget() == 0.0; }))
            << joined(g_board->receivedCodes());
        // The stop and the heaters-off go at once, beside the loop's own end (its "M107").
        EXPECT_TRUE(inOrder(commands(), {"M104 S300", "M112", "M140 S0", "M104 S0 T0"})) << joined(commands());
        const std::vector<std::string> stop =
            streaming ? std::vector<std::string>{"M104 S300", "M107", "G1 X70 Y-70 F2000"}
                      : std::vector<std::string>{"M104 S300", "M112", "M140 S0", "M104 S0 T0"};
        EXPECT_TRUE(inOrder(commands(), stop + kEndCodes)) << joined(commands());
        EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "cancelled"}));
    }
}

TEST_F(JobTest, JobThatEndsUnderTheStopConfirmationClosesIt)
{
    // The user presses stop as the last lines go out: the print completes while
    // the confirmation is open, which then has nothing left to ask.
    const std::string path = plainJob("ending.gcode", 200);
    g_board->setCommandTimeUs(20000);
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_TRUE(waitFor([&] { return page->isStreamStarted(); }));
    OnConfirmation lastLines([] { g_board->setCommandTimeUs(100); });
    bool leftOpen = false;
    // Before the mend the confirmation stayed open and its handler never returned.
    QTimer::singleShot(60000, [&] {
        if (TwoButtonDialog *d = TwoButtonDialog::instTwoButtonDialog) {
            leftOpen = true;
            d->reject();
        }
    });
    press(page, "stop");
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(lastLines.seen);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_EQ(noticeText(), "Build completed!");
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "completed"}));
}

TEST_F(JobTest, FinishingJobHasNothingLeftToPauseOrStop)
{
    // The end codes are out and the board still carries out the last moves:
    // stop and pause are greyed, not buttons that silently do nothing.
    const std::string path = plainJob("finishing.gcode", 50);
    g_board->setFaultAt("M50 S0", boardsim::Fault::QueueHeld, true);
    QPointer<BuildPrint> page = openJob(path);
    auto endCodesTaken = [] {
        const std::vector<std::string> codes = g_board->receivedCodes();
        return std::find(codes.begin(), codes.end(), "M50 S0") != codes.end();
    };
    ASSERT_TRUE(waitFor([&] { return closed(page) || endCodesTaken(); }));
    ASSERT_FALSE(closed(page));  // the held queue keeps the last moves from ending
    EXPECT_EQ(page->printStatus(), BuildPrint::Ending);
    QWidget *stop = page->findChild<QWidget *>(QStringLiteral("stop"));
    QWidget *playPause = page->findChild<QWidget *>(QStringLiteral("play_pause"));
    ASSERT_NE(stop, nullptr);
    ASSERT_NE(playPause, nullptr);
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(playPause->isEnabled());
    g_board->setFault(boardsim::Fault::QueueHeld, false);
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_EQ(noticeText(), "Build completed!");
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "completed"}));
}

TEST_F(JobTest, FilamentRunoutWhilePrintingPauses)
{
    const std::string path = plainJob("runout.gcode", 400);
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("ON");
    g_board->setCommandTimeAt("G1 X0 Y0 F3000", 5000);  // still streaming when the filament runs out
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_TRUE(waitFor([&] { return page->isStreamStarted(); }));
    g_board->setFilament(false);
    ASSERT_TRUE(waitFor([&] { return std::find(reports.steps.begin(), reports.steps.end(), "paused") != reports.steps.end(); }));
    EXPECT_EQ(page->printStatus(), BuildPrint::Paused);
    EXPECT_EQ(noticeText(), "Filament Error");
    EXPECT_TRUE(inOrder(commands(), {"G1 Z150 F300", "G1 X75 Y-75 F2000"}));
    g_board->setCommandTimeUs(100);
    page->printStop();
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "paused", "cancelled"}));
}

// A page whose streaming thread cannot be created.
class NoThreadPage : public BuildPrint {
public:
    using BuildPrint::BuildPrint;

protected:
    bool startPrintThread() override { return false; }
};

TEST_F(JobTest, StreamingThreadThatCannotStartEndsTheJobWithHeatersOff)
{
    const std::string path = plainJob("nothread.gcode", 10);
    auto *raw = new NoThreadPage(QString::fromStdString(path));
    BuildPrint::instBuildPrint = raw;
    raw->show();
    QPointer<BuildPrint> page(raw);
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_EQ(noticeText(), "Print failed:\ncannot start the print.");
    EXPECT_DOUBLE_EQ(g_board->nozzleTarget(), 0.0);
    EXPECT_DOUBLE_EQ(g_board->bedTarget(), 0.0);
    EXPECT_TRUE(inOrder(commands(), std::vector<std::string>{"G1 Z75 F300", "M112", "M140 S0", "M104 S0 T0"} + kEndCodes));
    EXPECT_FALSE(inOrder(commands(), {"G1 X0 Y0 F3000"}));
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "failed"}));
}

TEST_F(JobTest, PrintLoopErrorIsShownAsAnErrorNotAsAFinishedPrint)
{
    const std::string path = plainJob("vanishing.gcode", 10);
    QPointer<BuildPrint> page = openJob(path);
    std::filesystem::remove(path);  // accepted, then gone before the loop opens it
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(noticeText().startsWith("Print failed:")) << noticeText().toStdString();
    EXPECT_DOUBLE_EQ(g_board->nozzleTarget(), 0.0);
    EXPECT_EQ(reports.steps, (std::vector<std::string>{"started", "failed"}));
    EXPECT_FALSE(inOrder(commands(), {"G1 X150 Y-150 F2000"}));
}

TEST_F(JobTest, RefusedFilesAndDeclinedQuestionSendNothing)
{
    struct Case {
        const char *name;
        std::string content;
        bool question;  // the nozzle target is above the extruder's 240
    } cases[] = {
        {"twoheads.gcode", "M104 S200\nM118 X10 Y10 Z10 T1\nG1 X1\n", false},
        {"toolarge.gcode", "M104 S200\nM118 X75.1 Y10 Z10\nG1 X1\n", false},
        {"empty.gcode", "", false},
        {"hot.gcode", "M104 S250\nG1 X1\n", true},
    };
    for (const auto &c : cases) {
        g_board->clearTrace();
        reports.steps.clear();
        closeNotices();
        const std::string path = writeFile(c.name, c.content);
        if (c.question)
            answerConfirmation("cancel");
        QPointer<BuildPrint> page = openJob(path);
        ASSERT_TRUE(waitFor([&] { return closed(page); })) << c.name;
        EXPECT_TRUE(commands().empty()) << c.name;
        if (c.question) {
            EXPECT_TRUE(reports.steps.empty()) << c.name;
        } else {
            EXPECT_EQ(noticeText(), "File format error") << c.name;
            EXPECT_EQ(reports.steps, std::vector<std::string>{"refused"}) << c.name;
        }
    }
}

TEST_F(JobTest, AcceptedQuestionPrintsAtTheExtrudersHighest)
{
    const std::string path = writeFile("hot2.gcode", "M104 S250\nG1 X1\n");
    answerConfirmation("ok");
    QPointer<BuildPrint> page = openJob(path);
    ASSERT_FALSE(closed(page));
    EXPECT_EQ(page->nozzleTarget(), 240);
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_TRUE(inOrder(commands(), {"M104 S230 T0", "G1 X1", "G92 E0"}));
}

// The job's states and the page's four print states drawn from them.
TEST(PrintJobStates, TransitionsAndPageStates)
{
    using S = PrintJob::State;
    struct Case { S from, to; bool allowed; } table[] = {
        {S::Idle, S::Heating, true},          {S::Idle, S::Printing, false},
        {S::Heating, S::Printing, true},      {S::Heating, S::Pausing, true},
        {S::Heating, S::Finishing, false},    {S::Heating, S::Cancelled, true},
        {S::Printing, S::Pausing, true},      {S::Printing, S::Finishing, true},
        {S::Printing, S::Paused, false},      {S::Pausing, S::Paused, true},
        {S::Paused, S::Resuming, true},       {S::Resuming, S::Printing, true},
        {S::Printing, S::Stopping, true},     {S::Stopping, S::Pausing, true},  // the loop's report crosses a cancel
        {S::Stopping, S::Finishing, false},   {S::Stopping, S::Cancelled, true},
        {S::Finishing, S::Finished, true},    {S::Finishing, S::Paused, false},
        {S::Printing, S::Failed, true},       {S::Finished, S::Printing, false},
        {S::Cancelled, S::Failed, false},     {S::Failed, S::Failed, false},
    };
    for (const Case &c : table)
        EXPECT_EQ(PrintJob::allowed(c.from, c.to), c.allowed) << PrintJob::stateName(c.from) << " -> "
                                                              << PrintJob::stateName(c.to);
    struct Status { S state; int page; } statuses[] = {
        {S::Idle, BuildPrint::Initial},    {S::Heating, BuildPrint::Initial},  {S::Printing, BuildPrint::Printing},
        {S::Resuming, BuildPrint::Printing}, {S::Pausing, BuildPrint::Paused}, {S::Paused, BuildPrint::Paused},
        {S::Stopping, BuildPrint::Ending}, {S::Finishing, BuildPrint::Ending}, {S::Finished, BuildPrint::Ending},
        {S::Cancelled, BuildPrint::Ending}, {S::Failed, BuildPrint::Ending},
    };
    for (const Status &c : statuses)
        EXPECT_EQ(PrintJob::printStatusOf(c.state), c.page) << PrintJob::stateName(c.state);

    PrintJob job(nullptr, QStringLiteral("/data/none.gcode"));
    std::vector<S> seen;
    QObject::connect(&job, &PrintJob::stateChanged, [&](S s) { seen.push_back(s); });
    EXPECT_FALSE(job.moveTo(S::Printing));
    EXPECT_TRUE(job.moveTo(S::Heating));
    EXPECT_TRUE(job.moveTo(S::Cancelled));
    EXPECT_FALSE(job.moveTo(S::Heating));
    EXPECT_EQ(seen, (std::vector<S>{S::Heating, S::Cancelled}));
    EXPECT_FALSE(job.startStreaming()) << "no channel, no thread";
}

TEST_F(JobTest, ClosedPageNeverWaitsForItsJob)
{
    // A page that goes (the program stops, a test tears down) hands its job
    // over: the job's stop ends the loop and the job goes once its thread has.
    std::string file;
    for (int i = 0; i < 3000; ++i)
        file += "G1 X" + std::to_string(i % 50) + " Y1\n";
    g_channel->HeatingStelvoII(0, 0);  // the loop's preheat has nothing to wait for
    auto *job = new PrintJob(g_channel, QString::fromStdString(writeFile("handover.gcode", file)));
    QPointer<PrintJob> alive(job);
    bool started = false, quit = false;
    QObject::connect(job, &PrintJob::printStart, [&] { started = true; });
    QObject::connect(job, &PrintJob::printQuit, [&] { quit = true; });
    EXPECT_EQ(PrintJob::current(), job);
    ASSERT_TRUE(job->startStreaming());
    ASSERT_TRUE(waitFor([&] { return started; }));
    tessaro::ScopedTimeScale slow{0.1};
    tessaro::ScopedSilenceScale silentSlow{0.1};
    g_board->setFault(boardsim::Fault::Silent, true);  // every exchange now waits for its time-out
    QElapsedTimer t;
    t.start();
    job->release();
    EXPECT_LT(t.elapsed(), 500);
    EXPECT_FALSE(alive.isNull()) << "the job outlives the page while its thread runs";
    EXPECT_EQ(PrintJob::current(), nullptr);
    const bool gone = waitFor([&] { return alive.isNull(); }, 120000);
    g_board->setFault(boardsim::Fault::Silent, false);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(quit) << "a released job reports to nobody";
    EXPECT_FALSE(g_channel->isPrinterPrinting());
}

}  // namespace
