// The tests' main: GoogleTest's, with a stand-in call log installed around every test, so a
// test reads back what the stand-in forms noted during it and the next test starts with none.

#include "blackbox/StandInCalls.h"

#include <gtest/gtest.h>

namespace {

class StandInLogPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        log.clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Install(&log);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        Cindral::Dungeon::Blackbox::StandInCalls::Install(nullptr);
        log.clear();
        log.shrink_to_fit();
    }

private:
    Cindral::Dungeon::Blackbox::StandInCalls::Log log;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StandInLogPerTest);
    return RUN_ALL_TESTS();
}
