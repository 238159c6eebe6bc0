#pragma once
// The one notice of a request the printer did not take (its board is silent,
// or the exchange failed): the page that asked stays as it was, and the user
// learns that the printer is not answering. One notice at a time, however
// many requests fail together.
#include <QtCore/QString>

void showBoardNotAnswering();
QString boardNotAnsweringText();

// An answer for a board request (anything with ok()) whose failure only needs
// telling.
inline auto tellWhenFailed()
{
    return [](const auto &reply) {
        if (!reply.ok())
            showBoardNotAnswering();
    };
}
