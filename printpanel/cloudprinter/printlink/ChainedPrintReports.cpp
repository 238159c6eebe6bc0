/*
 * Keeps the reports in a singly linked list that starts at the installed PrintJobReports and runs
 * from the newest link to the oldest through m_next. After A and then B link in, a step goes to B,
 * then A, then whatever was installed before them.
 */
#include "cloudprinter/printlink/ChainedPrintReports.h"

ChainedPrintReports::~ChainedPrintReports()
{
    linkOut();
}

void ChainedPrintReports::linkIn()
{
    // Linking in twice would make m_next point at this object, and each report would then recurse
    // without end.
    if (m_linked)
        return;
    m_next = PrintJobReports::instance();
    PrintJobReports::install(this);
    m_linked = true;
}

void ChainedPrintReports::linkOut()
{
    if (!m_linked)
        return;
    m_linked = false;
    if (PrintJobReports::instance() == this) {
        PrintJobReports::install(m_next);
        m_next = nullptr;
        return;
    }
    // A link installed later points at this one: it takes over this one's next.
    for (PrintJobReports *r = PrintJobReports::instance(); r != nullptr;) {
        auto *link = dynamic_cast<ChainedPrintReports *>(r);
        // A report object of another class has no m_next to follow, so the search ends there.
        if (link == nullptr)
            break;
        if (link->m_next == this) {
            link->m_next = m_next;
            break;
        }
        r = link->m_next;
    }
    m_next = nullptr;
}

void ChainedPrintReports::started(const QString &path)
{
    if (m_next)
        m_next->started(path);
}

void ChainedPrintReports::refused()
{
    if (m_next)
        m_next->refused();
}

void ChainedPrintReports::pauseRequested()
{
    if (m_next)
        m_next->pauseRequested();
}

void ChainedPrintReports::paused()
{
    if (m_next)
        m_next->paused();
}

void ChainedPrintReports::resumed()
{
    if (m_next)
        m_next->resumed();
}

void ChainedPrintReports::cancelled()
{
    if (m_next)
        m_next->cancelled();
}

void ChainedPrintReports::completed()
{
    if (m_next)
        m_next->completed();
}

void ChainedPrintReports::failed(const QString &reason)
{
    if (m_next)
        m_next->failed(reason);
}
