// The LAN command port held by another program: the main window's log names
// the port and the reason, since the printer keeps its log but not standard
// error.
#include <QtCore/QString>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "UI/buildprint/printjobhost.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"

namespace {

// Every thread that logs appends here.
std::mutex g_logMutex;
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.append(text);
}

TEST(LanPort, ATakenPortIsNamedInTheLog)
{
    // Held here, or already by another program: either way the panel cannot listen.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(MainWindow::kLanPort);
    if (::bind(holder, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
        ASSERT_EQ(::listen(holder, 1), 0);
    else
        ASSERT_EQ(errno, EADDRINUSE);

    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    MainWindow *window = showWiredMainWindow();
    const QString expected = QStringLiteral("LAN port 8899 not listening: Address already in use");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard<std::mutex> lock(g_logMutex);
            return std::any_of(g_log.begin(), g_log.end(), [&](const QString &l) { return l.contains(expected); });
        },
        5000));
    qInstallMessageHandler(previous);
    closeWiredMainWindow(window);
    ::close(holder);
}

}  // namespace
