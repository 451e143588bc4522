#include "BattleRoadFixture.h"

#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "helpers/Search.h"
#include "helpers/SearchIPlatformFactory.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/unitturn/TaskIPlatformInit.h"
#include "tasks/unitturn/TaskIPlatformOnBattleInitialized.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/mission/UIManager.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "framework/input/InputManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LiftRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;

// The room's enemy lift: an emerging platform east of the pylons, its two markers on cells
// (17, 10) and (17, 12). The launch puts an enemy on each marker, as the enemy spawn does for
// markers a platform carries, then sinks the lift and takes its units out of play.
class LiftRoadTest : public BattleRoadFixture {
protected:
    void LaunchRoomObjects() override
    {
        lift = Only<E::EmergePlatform>();
        ASSERT_NE(lift, nullptr);
        const auto warrior = content.Named<E::VexilWarriorDataBase>("Vexil Warrior");
        for (const char* name : {"LiftMarkerA", "LiftMarkerB"}) {
            Engine::GameObject* marker = lift->GetContainer()->FindChild(name);
            ASSERT_NE(marker, nullptr) << name;
            auto* cell = grid->GetNode(marker->GetTransform().Position());
            ASSERT_NE(cell, nullptr) << name;
            E::INodeControllable* unit =
                Enlist(units.Spawn<E::VexilWarrior>(*app, warrior, std::string("Lift ") + name, cell, vexil));
            ASSERT_NE(unit, nullptr);
            Engine::GameObject* body = unit->Get()->GetGameObject();
            auto* id = body->GetComponent<Cindral::Saves::UniqueId>();
            if (!id) id = body->AddComponent<Cindral::Saves::UniqueId>();
            if (id->GetGuid().IsEmpty()) {
                id->OverrideGuid(Engine::Guid::New());
                Cindral::Config::Search::Nodes.Remove(unit->Get());
                Cindral::Config::Search::Nodes.Add(unit->Get());
            }
            body->SetParent(marker, true);
            riders.push_back(unit);
        }
        for (E::IPlatform* platform : Cindral::Config::SearchIPlatformFactory::GetAll().ToList()) {
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::UnitTurn::Tasks::TaskIPlatformOnBattleInitialized>(platform)));
        }
        for (E::IPlatform* platform : Cindral::Config::SearchIPlatformFactory::GetAll().ToList()) {
            ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::UnitTurn::Tasks::TaskIPlatformInit>(platform)));
        }
        // The sinking is shown on the timeline, at once: a frame plays it.
        Tick(2);
    }


    E::EmergePlatform* lift = nullptr;
    std::vector<E::INodeControllable*> riders;
};

// What is tested: the room's lift as a player meets it. Actions: the battle's order played
// through its first full turn, Aldren and the drudge each ending their turn with the end-turn
// button, the warriors acting on their own. Expected: through turn 1 the lift waits 20 below the
// floor, its two warriors out of play and out of the order; when full turn 2 begins it rises
// to its place with them, they join the order; the room's turret and shield generator, having acted
// at both full turns' start, stay lit, and battle-turret-lift-headless.png shows them beside it.
TEST_F(LiftRoadTest, TheLiftRisesWithItsUnitsAtTheSecondFullTurn)
{
    ASSERT_EQ(riders.size(), 2u);
    const glm::vec3 place = lift->GetPosition();
    EXPECT_FLOAT_EQ(lift->GetGameObject()->GetTransform().Position().y, E::EmergePlatform::SUNK_HEIGHT);
    EXPECT_EQ(lift->GetNodes().size(), 2u) << "the lift carries both warriors";
    EXPECT_EQ(lift->GetGridNodes().size(), 3u) << "its bounds cover three cells";
    for (E::INodeControllable* unit : riders) {
        EXPECT_FALSE(unit->IsActive()) << "out of play while sunk";
        EXPECT_TRUE(turnManager->GetTurnEntities(unit).empty());
    }
    EXPECT_FALSE(lift->GetEmergePlatformData()->isEmerged);

    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    EXPECT_EQ(turnManager->GetTurnNumber(), 1);
    ClickEndTurn();
    ASSERT_TRUE(UntilControlOf(drudge)) << BlackboxManager::LogTasks();
    EXPECT_FALSE(lift->GetEmergePlatformData()->isEmerged) << "nothing rises in the first turn";
    ClickEndTurn();

    ASSERT_TRUE(TickUntil([&] { return lift->GetEmergePlatformData()->isEmerged; }, 6000))
        << "turn " << turnManager->GetTurnNumber() << "; tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    ASSERT_TRUE(TickUntil([&] {
        return lift->GetGameObject()->GetTransform().Position() == place && riders.front()->IsActive();
    }, 600)) << "the lift comes up in 3 s";
    for (E::INodeControllable* unit : riders) {
        EXPECT_TRUE(unit->IsActive()) << unit->Get()->GetGameObject()->Name();
        EXPECT_EQ(turnManager->GetTurnEntities(unit).size(), 1u) << "joins the order";
        EXPECT_NEAR(unit->Get()->GetGameObject()->GetTransform().Position().y, 0.0f, 1e-4f);
    }
    EXPECT_FALSE(lift->CanBeActivated()) << "it rises once";
    // The player turns the view with the camera key to look along the lift.
    const auto from = Engine::Time::FrameCount() + 1;
    app->Input().Script().Queue(from, Engine::DeviceEvent::Key(Engine::KeyCode::Q, true));
    app->Input().Script().Queue(from + 1, Engine::DeviceEvent::Key(Engine::KeyCode::Q, false));
    Tick(40);
    // The room's sentry turret and shield generator stand lit and in play beside the lift.
    auto* turret = Only<E::NodeVexilTurret>();
    auto* generator = Only<E::NodeGenerator>();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(generator, nullptr);
    for (E::INodeInteractive* device : {static_cast<E::INodeInteractive*>(turret), static_cast<E::INodeInteractive*>(generator)}) {
        EXPECT_TRUE(device->IsActive());
        EXPECT_GE(device->GetCurrentExecution(), 2) << "it acted at the start of both full turns";
    }
    EXPECT_FLOAT_EQ(turret->GetModel()->matMesh->GetFloat("_EmissionIntensity"), turret->GetModel()->baseMatIntensity) << "the turret glows";
    EXPECT_GT(turret->GetModel()->baseMatIntensity, 0.0f);
    EXPECT_FLOAT_EQ(generator->GetModel()->matGenerator->GetFloat("_EmissionIntensity"), generator->GetModel()->baseMatIntensity)
        << "the generator glows";
    EXPECT_GT(generator->GetModel()->lightGenerator->intensity, 0.0f) << "its light is on";
    Capture("battle-turret-lift-headless.png");
}

} // namespace
} // namespace LiftRoadTests
