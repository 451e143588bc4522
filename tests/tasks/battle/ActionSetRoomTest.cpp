#include "support/BattleActionFixture.h"

#include "framework/camera/CameraContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/ActionSetRoom.h"
#include "tasks/battle/ActionUIHide.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;

class ActionSetRoomTest : public BattleActionFixture {
protected:
    void TearDown() override
    {
        Battle::BattleManager::room = nullptr;
        BattleActionFixture::TearDown();
    }
};

// What is tested: setting the battle's room.
// Actions: the camera keeps an object in view; the action is added on a unit's lane.
// Expected: the room is the battle's at once; the camera forgets its objects only when the
// queued step plays, which goes to the default lane.
TEST_F(ActionSetRoomTest, TheRoomIsSetAtOnceAndTheCameraForgetsItsObjectsLater)
{
    auto* room = scene->CreateGameObject("Room")->AddComponent<Cindral::Dungeon::Exploration::Room>();
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    ASSERT_NE(camera, nullptr);
    camera->mainObjects.emplace_back(&scene->CreateGameObject("Kept")->GetTransform());

    Add(std::make_shared<Battle::Actions::ActionSetRoom>(room));
    EXPECT_EQ(Battle::BattleManager::room, room);
    EXPECT_FALSE(camera->mainObjects.empty()) << "nothing shown yet";
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT), (std::vector<std::string>{"StepCameraClearMainObjects"}));
    lanes.Frames(*app, 5);
    EXPECT_TRUE(camera->mainObjects.empty());
}

// What is tested: the interface hidden before a battle from the exploration.
// Actions: add the action on the default lane.
// Expected: the exploration, common and battle containers hidden, in that order.
TEST_F(ActionSetRoomTest, TheInterfaceHideHidesTheThreeContainersInOrder)
{
    Add(std::make_shared<Battle::Actions::ActionUIHide>(), LAYER::DEFAULT);
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT),
              (std::vector<std::string>{"StepUIContainerExploHide", "StepUIContainerCommunHide", "StepUIContainerBattleHide"}));
}

} // namespace
