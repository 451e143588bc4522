#include "BattleRoadFixture.h"

#include "entities/AreaTriggerAll.h"
#include "entities/IEntityControllable.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/SearchIAreaTriggerConstraints.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/interactive/TaskINodeInteractiveThroneExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace ThroneRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using MovePrepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

// Aldren three cells south of the room's throne hall: a zone over cells (12, 17) and (13, 17)
// that sets loose the lord seated on the throne on (13, 19) when the player's side walks in. The
// warriors wait far to the south-west.
class ThroneRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{12, 14}, {5, 5}, {8, 8}, {10, 8}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // The battle's start hands the grids to the battle, where the pointer's picking reads them.
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        GiveInterfaceHud({aldren});
        ListenToThePointer();
    }

    // A real mouse click at the screen point.
    void ClickAt(glm::vec2 at)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::MouseMoveTo(at));
        Tick();
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0, at);
        Tick(2);
    }
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen =
            Cindral::Dungeon::Battle::BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};

// What is tested: the throne hall as a player meets it, the room started as the battle's launch
// starts it.
// Actions: at Aldren's control a click on cell (12, 17) inside the hall's zone, then on Validate.
// Expected: at the start a lord sits on the throne, outside the turn order; the walk into the zone
// sets it loose: it stands on the seat's cell, in the turn order, the throne empty and spent, the
// seat's collider gone; the camera came in front of the lord while it rose, and
// battle-throne-headless.png is written then; the zone is spent and the walk ends on the cell.
TEST_F(ThroneRoadTest, WalkingIntoTheThroneHallSetsTheLordLoose)
{
    const auto thrones = Engine::GameObject::FindObjectsOfType<E::NodeThrone>();
    ASSERT_EQ(thrones.size(), 1u) << "the room holds its throne";
    E::NodeThrone* throne = thrones.front();
    ASSERT_NE(throne->GetSpawnedNode(), nullptr) << "a lord sits on the throne from the start";
    const std::shared_ptr<E::IEntityControllable> lordEntity = throne->GetSpawnedEntity();
    ASSERT_NE(lordEntity, nullptr);
    E::INode* lord = lordEntity->GetNode();
    ASSERT_NE(lord, nullptr);
    ASSERT_NE(throne->GetColliderNotWalkableSpawn(), nullptr);
    Cindral::Dungeon::Grids::GridNode* seat = At({13, 19});
    EXPECT_EQ(grid->GetNode(throne->GetColliderNotWalkableSpawn()->GetGameObject()->GetTransform().Position()), seat);
    EXPECT_FALSE(throne->GetNodeThroneData()->lordGuid.IsEmpty());
    const auto inOrder = [&] {
        for (const auto& entry : turnManager->GetTurnEntities()) {
            const auto* unit = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(entry.get());
            if (unit && unit->NodeControllable() && unit->NodeControllable()->Get() == lord->Get()) return true;
        }
        return false;
    };
    EXPECT_FALSE(inOrder()) << "the seated lord takes no part in the battle";

    E::AreaTriggerAll* zone = nullptr;
    for (E::AreaTriggerAll* found : Engine::GameObject::FindObjectsOfType<E::AreaTriggerAll>()) {
        if (found->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name() == "ThroneTrigger") zone = found;
    }
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(Cindral::Config::SearchIAreaTriggerConstraints::CanBeTriggered(zone, aldren->GetPlayer()));
    EXPECT_TRUE(zone->HasSomethingToTrigger()) << "the throne is awake";

    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    const auto move = BlackboxManager::GetSubTask<MovePrepare>(false);
    ASSERT_NE(move, nullptr) << "the move aiming is Aldren's default state";
    Cindral::Dungeon::Grids::GridNode* goal = At({12, 17});
    ASSERT_TRUE(move->baseWalkableNodes.contains(goal)) << "the hall is in Aldren's reach";
    ClickAt(ScreenOf(goal->Position()));
    Tick(10);
    ASSERT_EQ(move->selectedNode, goal);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown());
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    lanes.Clear();
    ClickOn(*validate);

    // The lord on its seat's cell, then a little over the camera's second-long move in front of it:
    // the rise is being watched.
    const glm::vec3 seatPoint = seat->Position();
    ASSERT_TRUE(TickUntil([&] {
        const glm::vec3 at = lord->Get()->GetGameObject()->GetTransform().Position();
        return std::abs(at.x - seatPoint.x) < 1e-3f && std::abs(at.z - seatPoint.z) < 1e-3f;
    }, 3000)) << "zone spent " << zone->GetIsTriggered() << "; tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
    Tick(70);
    EXPECT_FALSE(BlackboxManager::GetTimeline()->IsEmpty()) << "still within the rise";
    Capture("battle-throne-headless.png");

    ASSERT_TRUE(TickUntil([&] { return aldren->GetGridNode() == goal && BlackboxManager::GetTimeline()->IsEmpty() && inOrder(); }, 3000))
        << "tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
    EXPECT_EQ(lord->GetGridNode(), seat) << "the lord stands on the seat's cell";
    EXPECT_EQ(throne->GetSpawnedNode(), nullptr);
    EXPECT_TRUE(throne->GetNodeThroneData()->lordGuid.IsEmpty());
    EXPECT_EQ(throne->GetCurrentExecution(), 1);
    EXPECT_EQ(throne->GetColliderNotWalkableSpawn(), nullptr) << "the seat is removed";
    EXPECT_TRUE(zone->GetIsTriggered()) << "the zone is spent";
}

} // namespace
} // namespace ThroneRoadTests
