// The rotating log on a private folder: line form and levels, rotation with gaps,
// failures, the message handler's filter, and several writers at once.
#include "log/log.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/log-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        logFlag = nullptr;
        Log::logType = QtCriticalMsg;
        std::string cmd = "rm -rf '" + m_dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string file(const std::string &suffix = "") const { return m_dir + "/app.log" + suffix; }
    std::string read(const std::string &suffix = "") const
    {
        std::ifstream in(file(suffix), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string &suffix, const std::string &bytes) const
    {
        std::ofstream(file(suffix), std::ios::binary) << bytes;
    }
    bool exists(const std::string &suffix) const { return access(file(suffix).c_str(), F_OK) == 0; }

    std::string m_dir;
};

const QRegularExpression kLine(QStringLiteral(
    "^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} <(DEBUG|WARNING|CRITICAL|FATAL|UNKNOWN)> .*$"));

}  // namespace

TEST_F(LogTest, OneStampedLinePerMessageWithItsLevelWord)
{
    Log log(m_dir.c_str(), "app.log", 1024000, 9);
    ASSERT_EQ(log.openLog(), 0);
    struct { int level; const char *word; } rows[] = {
        {QtDebugMsg, " <DEBUG> "}, {QtWarningMsg, " <WARNING> "}, {QtCriticalMsg, " <CRITICAL> "},
        {QtFatalMsg, " <FATAL> "}, {QtInfoMsg, " <UNKNOWN> "}, {7, " <UNKNOWN> "}};
    for (auto &r : rows)
        ASSERT_EQ(log.saveLog(static_cast<QtMsgType>(r.level), QString::fromUtf8("UI/main main \xe6\x89\x93\xd0\x96")), 0);

    std::istringstream lines(read());
    std::string line;
    size_t i = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(i, std::size(rows));
        EXPECT_TRUE(kLine.match(QString::fromStdString(line)).hasMatch()) << line;
        EXPECT_EQ(line.substr(23), std::string(rows[i].word) + "UI/main main \xe6\x89\x93\xd0\x96");
        ++i;
    }
    EXPECT_EQ(i, std::size(rows));
    EXPECT_EQ(read().back(), '\n');
}

TEST_F(LogTest, RotatesBeforeTheLineAfterTheLimit)
{
    // A file of exactly the limit is rotated before the next line.
    put("", std::string(100, 'a'));
    Log log(m_dir.c_str(), "app.log", 100, 9);
    ASSERT_EQ(log.saveLog(QtCriticalMsg, "first"), 0);
    EXPECT_EQ(read(".1"), std::string(100, 'a'));
    EXPECT_NE(read().find("first"), std::string::npos);

    // A line that crosses the limit stays whole in the current file.
    const QString longText(150, QLatin1Char('b'));
    ASSERT_EQ(log.saveLog(QtCriticalMsg, longText), 0);
    EXPECT_NE(read().find(longText.toStdString() + "\n"), std::string::npos);
    EXPECT_FALSE(exists(".2"));
    ASSERT_EQ(log.saveLog(QtCriticalMsg, "next"), 0);
    EXPECT_NE(read(".1").find(longText.toStdString()), std::string::npos);
    EXPECT_EQ(read(".2"), std::string(100, 'a'));
}

TEST_F(LogTest, RotationMovesOnlyTheCopiesThatExist)
{
    struct Row {
        const char *name;
        std::vector<int> before;
        std::vector<int> after;  // numbered copies after one rotation
    } rows[] = {
        {"full set", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"gaps stay gaps", {1, 2, 4}, {1, 2, 3, 5}},
        {"none yet", {}, {1}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        for (int i = 1; i <= 10; ++i)
            unlink(file("." + std::to_string(i)).c_str());
        for (int i : r.before)
            put("." + std::to_string(i), "copy" + std::to_string(i));
        put("", "current");
        Log log(m_dir.c_str(), "app.log", 1024000, 9);
        ASSERT_EQ(log.openLog(), 0);
        ASSERT_EQ(log.shiftFiles(), 0);
        EXPECT_FALSE(exists("")) << "no current file until the next line";
        for (int i = 1; i <= 10; ++i) {
            bool expected = std::find(r.after.begin(), r.after.end(), i) != r.after.end();
            EXPECT_EQ(exists("." + std::to_string(i)), expected) << i;
        }
        EXPECT_EQ(read(".1"), "current");
        for (int i : r.before) {
            if (i < 9) {
                EXPECT_EQ(read("." + std::to_string(i + 1)), "copy" + std::to_string(i));
            }
        }
    }
}

TEST_F(LogTest, MissingFolderFailsEveryLineWithTheOpenError)
{
    const std::string missing = m_dir + "/no-such-folder";
    Log log(missing.c_str(), "app.log", 1024000, 9);
    testing::internal::CaptureStderr();
    EXPECT_EQ(log.openLog(), -ENOENT);
    EXPECT_EQ(log.saveLog(QtCriticalMsg, "lost"), -ENOENT);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("open log failed: No such file or directory\n"), std::string::npos) << err;
    EXPECT_EQ(log.getFileSize(), 0);
}

TEST_F(LogTest, HandlerFiltersByLevelWithInfoBelowWarning)
{
    Log log(m_dir.c_str(), "app.log", 1024000, 9);
    QMessageLogContext context;

    testing::internal::CaptureStderr();
    onShowMsg(QtCriticalMsg, context, "nowhere");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "log not open\n");

    logFlag = &log;
    struct { int logType; QtMsgType type; bool written; } rows[] = {
        {QtCriticalMsg, QtWarningMsg, false}, {QtCriticalMsg, QtCriticalMsg, true}, {QtCriticalMsg, QtFatalMsg, true},
        {QtWarningMsg, QtInfoMsg, false}, {QtWarningMsg, QtWarningMsg, true},
        {QtDebugMsg, QtInfoMsg, true}, {QtDebugMsg, QtDebugMsg, true}};
    for (auto &r : rows) {
        Log::logType = r.logType;
        const std::string before = read();
        const QString text = QStringLiteral("msg %1 %2").arg(r.logType).arg(int(r.type));
        onShowMsg(r.type, context, text);
        EXPECT_EQ(read().size() > before.size(), r.written) << text.toStdString();
    }
    EXPECT_NE(read().find(" <UNKNOWN> msg 0 4"), std::string::npos);
}

TEST_F(LogTest, ConcurrentWritersKeepLinesWholeAcrossRotations)
{
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 150;
    constexpr int kLimit = 8000;
    Log log(m_dir.c_str(), "app.log", kLimit, 9);
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&log, t] {
            for (int i = 0; i < kLinesEach; ++i)
                log.saveLog(QtCriticalMsg, QStringLiteral("writer %1 line %2 ").arg(t).arg(i) + QString(20, 'x'));
        });
    for (auto &w : writers)
        w.join();

    std::vector<int> seen(kThreads, 0);
    for (const std::string suffix : {"", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8"}) {
        const std::string content = read(suffix);
        EXPECT_LT(content.size(), static_cast<size_t>(kLimit + 200)) << suffix;
        std::istringstream lines(content);
        std::string line;
        while (std::getline(lines, line)) {
            ASSERT_TRUE(kLine.match(QString::fromStdString(line)).hasMatch()) << line;
            int t = line[line.find("writer ") + 7] - '0';
            ++seen[static_cast<size_t>(t)];
        }
    }
    EXPECT_FALSE(exists(".9")) << "the limit was chosen so that nothing is dropped";
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(seen[static_cast<size_t>(t)], kLinesEach) << "no line lost or split";
}
