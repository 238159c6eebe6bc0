// The on-screen keyboard: opening text, tags, masking, keys and pages.
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include "UI/kit/keyboard.h"

namespace {

// Global because Qt's message handler is a plain function pointer and cannot carry a capture.
QStringList g_log;

void captureLog(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_log << msg;
}

// Reports a missing key by its name, which the failure at the place of use would not tell.
QToolButton *key(Keyboard *k, const QString &name)
{
    auto *b = k->findChild<QToolButton *>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

QLineEdit *display(Keyboard *k)
{
    return k->findChild<QLineEdit *>("pinyin");
}

// Presses keys by object name; "cursor=N" places the line edit's cursor.
void type(Keyboard *k, const QStringList &keys)
{
    for (const QString &name : keys) {
        if (name.startsWith("cursor=")) {
            // mid(7) skips the seven characters of "cursor=", so "cursor=1" puts the cursor after
            // the first character.
            display(k)->setCursorPosition(name.mid(7).toInt());
            continue;
        }
        QTest::mousePress(key(k, name), Qt::LeftButton);
        // The key is looked up again for the release. That works even after Enter or Esc, because
        // the closing keyboard is only deleted in flushDeletes().
        QTest::mouseRelease(key(k, name), Qt::LeftButton);
    }
}

// No event loop runs in these tests, so a deleteLater() would stay pending. Naming the
// DeferredDelete type makes Qt carry the deletion out now.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Each case opens a keyboard with "tag:text", types, and compares what is displayed with what
// Enter sends. The two differ in password mode, where the display is masked but the real text is
// sent.
TEST(Keyboard, EnterSendsTheTaggedTextAndCloses)
{
    struct Case {
        bool password;
        // A tag ends at the first colon, and text after a second one is dropped: "name:a:b" opens
        // with "a". An opening without a colon is read as a tag alone, as "name" shows.
        QString opening;
        QStringList keys;
        QString shown;     // the line edit before Enter
        // The tags name, password, account and PIN are put in front again, even with no text.
        // Others, including "Name" in another case, are left off, so "x:abc" sends just "abc".
        QString sent;
        int cursor;        // -1: not checked
    };
    const QString L = "letter", S = "sign";
    // In password mode the character just typed stays readable and the rest are stars. With "abc"
    // and the cursor at 1, typing x shows "*x", hiding what follows the cursor, while "axbc" is
    // kept; deleting it shows "***" again. Delete at position 0 removes nothing. The capitals
    // state is shared by both letter pages, so either page's case key ends it.
    const Case cases[] = {
        {false, "name:My Net", {}, "My Net", "name:My Net", -1},
        {false, " name : x ", {}, "x", "name:x", -1},
        {false, "name:a:b", {}, "a", "name:a", -1},
        {false, "name", {L, "pushButton_a", "pushButton_b"}, "ab", "name:ab", -1},
        {false, "Name:x", {}, "x", "x", -1},
        {true, "", {L, "pushButton_a", "pushButton_b"}, "*b", "ab", -1},
        {false, "name:", {}, "", "name:", -1},
        {true, "password:", {}, "", "password:", -1},
        {false, "account:", {}, "", "account:", -1},
        {false, "PIN:", {}, "", "PIN:", -1},
        {false, "other:", {}, "", "", -1},
        {true, "password:abc", {L, "pushButton_d"}, "***d", "password:abcd", 4},
        {true, "password:abc", {L, "pushButton_d", "pushButton_del_1"}, "***", "password:abc", 3},
        {true, "x:abc", {"cursor=1", L, "pushButton_x"}, "*x", "axbc", 2},
        {true, "x:abc", {"cursor=1", L, "pushButton_x", "pushButton_del_1"}, "***", "abc", 1},
        {false, "x:abc", {"cursor=0", "pushButton_del"}, "abc", "abc", 0},
        {false, "x:", {"hz_1", "hz_0", "pushButton_sign_plus", "pushButton_sign_space",
                       "pushButton_sign_equal", "pushButton_sign_minus"}, "10+ =-", "10+ =-", -1},
        {false, "x:", {S, "pushButton_sign_exclam", "pushButton_sign_ampersand", "pushButton_sign_backquote",
                       "down", "pushButton_sign_backslash", "pushButton_sign_double_quote",
                       "pushButton_sign_vertical_bar", "pushButton_sign_question_mark"},
         "!&`\\\"|?", "!&`\\\"|?", -1},
        {false, "x:", {L, "pushButton_a", "pushButton_cap", "pushButton_m", "down", "pushButton_z",
                       "pushButton_cap_1", "pushButton_n"}, "aMZn", "aMZn", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("opening '" + c.opening + "' keys " + c.keys.join(",")).toStdString());
        // The keyboard deletes itself after closing, so it is made with new and watched through a
        // QPointer; one on the stack would be deleted twice.
        QPointer<Keyboard> k = new Keyboard(c.password, c.opening);
        EXPECT_EQ(Keyboard::instKeyboard, k.data());
        k->show();
        // Attached before the keys are typed, as Enter sends the text during the press.
        QSignalSpy sent(k.data(), &Keyboard::sendData);
        type(k, c.keys);
        EXPECT_EQ(display(k)->text(), c.shown);
        if (c.cursor >= 0) {
            EXPECT_EQ(display(k)->cursorPosition(), c.cursor);
        }
        type(k, {"pushButton_Enter"});
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent.at(0).at(0).toString(), c.sent);
        EXPECT_TRUE(k->isHidden());
        // Enter only hides the keyboard and schedules its deletion. The static instKeyboard has to
        // be null after that, or other code could reach a dead object.
        flushDeletes();
        EXPECT_TRUE(k.isNull());
        EXPECT_EQ(Keyboard::instKeyboard, nullptr);
    }
}

TEST(Keyboard, SecretsAreMaskedAndNeverLogged)
{
    // The PIN field is opened without password mode by its page; it is masked anyway.
    struct Case {
        bool password;
        QString opening;
    };
    const Case cases[] = {{false, "PIN:4711"}, {true, "password:4711"}, {true, "4711"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opening.toStdString());
        g_log.clear();
        // Installed before the keyboard is constructed, so that an opening text logged by the
        // constructor would be caught too.
        QtMessageHandler previous = qInstallMessageHandler(captureLog);
        QPointer<Keyboard> k = new Keyboard(c.password, c.opening);
        k->show();
        // This opening has no colon and thus brings no text to edit, so the secret is typed key by
        // key.
        if (c.opening == "4711")
            type(k, {"hz_4", "hz_7", "hz_1", "hz_1"});
        // Looks for "471" and not the whole number, because the last typed character may be
        // readable: "***1" is allowed.
        EXPECT_FALSE(display(k)->text().contains("471"));
        type(k, {"pushButton_Enter"});
        flushDeletes();
        // Restored before the checks, so their own output is not collected into the log.
        qInstallMessageHandler(previous);
        EXPECT_FALSE(g_log.join("\n").contains("4711")) << g_log.join("\n").toStdString();
        // Shows that the keyboard's messages really reached the log; otherwise an empty log would
        // pass the check above.
        EXPECT_TRUE(g_log.join("\n").contains("input is"));
    }
}

TEST(Keyboard, PagesAndPagingControls)
{
    QPointer<Keyboard> k = new Keyboard(false, "name:");
    k->show();
    // isVisible() also depends on the parents, so this gives an empty string for a keyboard that
    // has not been shown.
    auto visiblePage = [&] {
        for (const char *p : {"digitalWidget", "letterWidget_1", "letterWidget_2", "signWidget", "signWidget_2"}) {
            if (k->findChild<QWidget *>(p)->isVisible())
                return QString(p);
        }
        return QString();
    };
    auto *label = k->findChild<QLabel *>("label");
    // Digits: no paging controls, Esc in the middle.
    EXPECT_EQ(visiblePage(), "digitalWidget");
    EXPECT_FALSE(key(k, "up")->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(key(k, "down")->isVisible());
    EXPECT_EQ(key(k, "pushButton_esc")->pos(), QPoint(100, 250));
    // With the position below, the keyboard covers the full width of 240 from y = 30 to y = 320,
    // leaving the top 30 pixels uncovered.
    EXPECT_EQ(k->size(), QSize(240, 290));
    EXPECT_EQ(k->pos(), QPoint(0, 30));

    type(k, {"letter"});
    EXPECT_EQ(visiblePage(), "letterWidget_1");
    EXPECT_EQ(label->text(), "1/2");
    EXPECT_FALSE(key(k, "up")->isEnabled());
    EXPECT_TRUE(key(k, "down")->isEnabled());
    // Esc moves to the right edge on the pages that have paging controls, which take the middle of
    // the row.
    EXPECT_EQ(key(k, "pushButton_esc")->pos(), QPoint(196, 250));

    // The second letter page is remembered across a visit to the digits.
    type(k, {"down", "digital", "letter"});
    EXPECT_EQ(visiblePage(), "letterWidget_2");
    EXPECT_EQ(label->text(), "2/2");
    EXPECT_TRUE(key(k, "up")->isEnabled());
    EXPECT_FALSE(key(k, "down")->isEnabled());

    type(k, {"sign"});
    EXPECT_EQ(visiblePage(), "signWidget");
    EXPECT_EQ(label->text(), "1/2");
    type(k, {"down"});
    EXPECT_EQ(visiblePage(), "signWidget_2");
    type(k, {"up"});
    EXPECT_EQ(visiblePage(), "signWidget");

    // Case: both case keys change and the letters show capitals.
    type(k, {"letter", "pushButton_cap"});
    // One letter of each letter page is checked, as both pages must follow a single case key.
    EXPECT_EQ(key(k, "pushButton_a")->text(), "A");
    EXPECT_EQ(key(k, "pushButton_z")->text(), "Z");
    type(k, {"pushButton_cap_1"});
    EXPECT_EQ(key(k, "pushButton_a")->text(), "a");

    // Esc sends nothing.
    QSignalSpy sent(k.data(), &Keyboard::sendData);
    type(k, {"pushButton_esc"});
    // Esc schedules the deletion just like Enter, so it has to be flushed before the pointer can
    // become null.
    flushDeletes();
    EXPECT_EQ(sent.count(), 0);
    EXPECT_TRUE(k.isNull());
}
