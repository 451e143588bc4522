// A battle room's task hooks written in its scene: each names a triggerable task by class, and a
// class content cannot make stops the scene's load with an error naming the scene and the hook.

#include "tasks/exploration/RoomComponentSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

using TriggerableRoomFieldsTest = RoomComponentSceneFixture;

TEST_F(TriggerableRoomFieldsTest, AnUnknownTaskClassInARoomHookFailsTheLoadNamingTheHook)
{
    for (const char* hook : {"aftertimelineVelkhorAwake", "taskAfterInitialization", "taskAfterInitializationOnlyOnStart",
                             "taskAfterLoading", "afterTimelineStart"}) {
        SCOPED_TRACE(hook);
        const std::string error = BuildError(std::string(R"({"name": "Room", "components": [{"type": "Room", "fields": {")") +
                                             hook + R"(": {"class": "TaskBattleNothing"}}}]})");
        EXPECT_NE(error.find("TestRoomBroken"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + hook + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("no triggerable task named 'TaskBattleNothing'"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
