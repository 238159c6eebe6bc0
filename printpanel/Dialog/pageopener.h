#pragma once
// Opening a page that another library provides: the opener runs, or, when
// this panel has no such page, a notice says so.
#include <functional>

void openOrExplain(const std::function<void()> &opener);
