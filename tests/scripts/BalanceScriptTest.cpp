/*
 * Runs scripts/balance.py as a child process with arguments it must refuse. A refusal means exit
 * code 2, nothing on stdout and exactly the expected line on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../RunCommand.h"

namespace {

struct BadArgs {
    const char* args;
    const char* err;  // the one stderr line
};

class BalanceScriptRefusal : public testing::TestWithParam<BadArgs> {};

TEST_P(BalanceScriptRefusal, OneLineNoTraceback) {
    // The paths are quoted against spaces; the arguments are not, so that one string can hold
    // several.
    CommandOutcome r = RunCommand(std::string("python3 '") + LANEHOLD_SOURCE_DIR + "/scripts/balance.py' --binary '" +
                                  LANEHOLD_BINARY + "' " + GetParam().args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(GetParam().err) + "\n");
}

// The double dash ends the options, so -3 is read as a level.
INSTANTIATE_TEST_SUITE_P(
    , BalanceScriptRefusal,
    testing::Values(BadArgs{"11", "balance.py: there is no level 11 (the content has levels 1 to 10)"},
                    BadArgs{"0", "balance.py: there is no level 0 (the content has levels 1 to 10)"},
                    BadArgs{"-- -3", "balance.py: there is no level -3 (the content has levels 1 to 10)"},
                    BadArgs{"1 --content /nonexistent/lanehold",
                            "balance.py: cannot read /nonexistent/lanehold/data/levels.json: No such file or directory"}));

}  // namespace
