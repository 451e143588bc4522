#include "tasks/mission/BlackboxMissionHooks.h"

#include <gtest/gtest.h>

namespace {

// The task manager under test runs inside a mission, as in the game: the start-up installs the
// mission's side of it (input, first task, camera, sounds, console) before any manager wakes.
class MissionHooks : public ::testing::Environment {
public:
    void SetUp() override { Cindral::Dungeon::Mission::BlackboxMissionHooks::Install(); }
};

const ::testing::Environment* const missionHooks = ::testing::AddGlobalTestEnvironment(new MissionHooks);

} // namespace
