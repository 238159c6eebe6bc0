#pragma once
// The steps a print job reported, recorded at the end of the chain of report
// links after every cloud client linked in front of it heard them: the print
// job tests' recorder, with a look-up of one step.
#include <gtest/gtest.h>

#include "../UI/buildprint/jobsupport.h"

#include <algorithm>

namespace cloudtest {

struct Steps : jobtest::Reports {
    bool has(const char *step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
};

}  // namespace cloudtest
