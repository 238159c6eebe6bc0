#pragma once
// A signal spy for signals sent from another thread (a server's connection, a
// cloud's worker). QSignalSpy records in the sending thread, so a test that
// reads it while the sender appends reads a list being reallocated under it.
// This one records in the test's own thread: each signal arrives as a queued
// call, taken when the test processes events (QTest::qWaitFor, QTest::qWait).
// Its reads therefore see only what has been delivered so far.
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <type_traits>

namespace testsupport {

class QueuedSpy : public QObject
{
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, this,
            [this](Args... args) { m_calls.append(QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...}); },
            Qt::QueuedConnection);
    }

    int count() const { return m_calls.size(); }
    bool isEmpty() const { return m_calls.isEmpty(); }
    const QVariantList &at(int i) const { return m_calls.at(i); }
    const QVariantList &last() const { return m_calls.last(); }
    const QVariantList &first() const { return m_calls.first(); }
    void clear() { m_calls.clear(); }

private:
    QList<QVariantList> m_calls;
};

}  // namespace testsupport
