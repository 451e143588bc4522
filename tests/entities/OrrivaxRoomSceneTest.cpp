#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LogCapture.h"
#include "entities/AreaTriggerAll.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/NodeVexilOrrivaxLiftStep.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace OrrivaxRoomSceneTests {

using namespace SkillTaskBaseTests;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Entities::NodeVexilOrrivax;
using Entities::NodeVexilOrrivaxLift;

// The shipped star-god room "Orrivax_Boss" loaded beside the test battle room, its objects
// initialised as the battle's room set-up initialises them, with the log read from the load on.
class OrrivaxRoomSceneTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        logs = std::make_unique<LogCapture>();
        Brasswick::Engine::Log::SetEnabled(true);
        std::string error;
        Brasswick::Engine::Scene* loaded =
            app->Scenes().LoadScene("Orrivax_Boss", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(loaded, nullptr) << error;
        for (GameObject* root : loaded->GetRootGameObjects()) {
            if (root->Name() == "Room") roomObject = root;
        }
        ASSERT_NE(roomObject, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*roomObject);
        for (int frame = 0; frame < 2; ++frame) app->Tick();
        boss = Cindral::Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
        ASSERT_NE(boss, nullptr) << "the room's boss is set up and registered";
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        logs.reset();
        SkillTaskBaseFixture::TearDown();
    }

    std::unique_ptr<LogCapture> logs;
    GameObject* roomObject = nullptr;
    NodeVexilOrrivax* boss = nullptr;
};

// What is tested: the shipped room gives the boss every part its fight reads.
// Actions: load and initialise the room.
// Expected: a dormant boss at lift step 0 with its effect container, four distinct lifts, three
//   static and two moving spawn markers, move markers, four distinct lanes with their start
//   cells and the outside area with cells; the load and set-up log no warning or error.
TEST_F(OrrivaxRoomSceneTest, TheBossFindsAllItsRoomWiringWithoutAWarning)
{
    EXPECT_EQ(logs->Count(LogType::Warning), 0) << logs->Text();
    EXPECT_EQ(logs->Count(LogType::Error), 0) << logs->Text();

    EXPECT_FALSE(boss->OrrivaxRecord().isActivated) << "the boss sleeps until woken";
    EXPECT_EQ(boss->OrrivaxRecord().liftStep, 0);
    EXPECT_NE(boss->vfxContainer.Get(), nullptr);
    ASSERT_NE(boss->OrrivaxRecord().fireballStaticEntity, nullptr);
    ASSERT_NE(boss->OrrivaxRecord().fireballMoveableEntity, nullptr);

    std::set<const NodeVexilOrrivaxLift*> lifts;
    for (int step = 0; step <= 3; ++step) {
        ASSERT_NE(boss->GetLift(step), nullptr) << NodeVexilOrrivax::LiftField(step);
        lifts.insert(boss->GetLift(step));
    }
    EXPECT_EQ(lifts.size(), 4u) << "one lift per step";

    ASSERT_EQ(boss->fireballStaticSpawns.size(), 3u);
    ASSERT_EQ(boss->fireballMoveableSpawns.size(), 2u);
    std::set<std::pair<float, float>> spawnCells;
    for (const auto* list : {&boss->fireballStaticSpawns, &boss->fireballMoveableSpawns}) {
        for (const auto& marker : *list) {
            ASSERT_NE(marker.Get(), nullptr);
            const glm::vec3 at = marker->GetTransform()->Position();
            spawnCells.insert({at.x, at.z});
        }
    }
    EXPECT_EQ(spawnCells.size(), 5u) << "every spawn marker on a cell of its own";
    EXPECT_FALSE(boss->movePositionTiles.empty());
    for (const auto& marker : boss->movePositionTiles) EXPECT_NE(marker.Get(), nullptr);

    std::set<const Entities::NodeVexilOrrivaxFireWaveDirection*> lanes;
    for (const auto* lane : {&boss->fireWaveDirectionZ, &boss->fireWaveDirectionMinusZ, &boss->fireWaveDirectionX,
                             &boss->fireWaveDirectionMinusX}) {
        ASSERT_NE(lane->Get(), nullptr);
        EXPECT_TRUE((*lane)->vfxStart.Get() && (*lane)->tile1.Get() && (*lane)->tile2.Get());
        lanes.insert(lane->Get());
    }
    EXPECT_EQ(lanes.size(), 4u) << "one lane per direction";

    ASSERT_NE(boss->areaOutsideMap.Get(), nullptr);
    EXPECT_FALSE(boss->areaOutsideMap->GetCoordinates().empty()) << "the outside area covers cells";
}

// What is tested: the room at its deployment shows the intro lift and a static fireball.
// Actions: load and initialise the room.
// Expected: the intro lift stands at the room's height with its steps idle, the other three
//   wait at their lowered height; one lift lacks its middle step (11 steps in all), every step
//   has a run; the fireball placed by hand left only its model.
TEST_F(OrrivaxRoomSceneTest, TheIntroLiftStandsRaisedAndTheHandPlacedFireballLeavesItsModel)
{
    const NodeVexilOrrivaxLift* intro = boss->GetLift(0);
    ASSERT_NE(intro, nullptr);
    EXPECT_FLOAT_EQ(intro->GetTransform()->Position().y, 0.0f);
    int steps = 0;
    int withoutMiddle = 0;
    for (int step = 0; step <= 3; ++step) {
        const NodeVexilOrrivaxLift* lift = boss->GetLift(step);
        ASSERT_NE(lift, nullptr);
        EXPECT_FALSE(lift->IsActive().has_value()) << "nothing has moved a lift before the fight";
        if (step > 0) {
            EXPECT_LT(lift->baseYPosition, 0.0f) << NodeVexilOrrivax::LiftField(step);
            EXPECT_FLOAT_EQ(lift->GetTransform()->Position().y, lift->baseYPosition) << NodeVexilOrrivax::LiftField(step);
        }
        if (!lift->step2.Get()) ++withoutMiddle;
        for (const Entities::NodeVexilOrrivaxLiftStep* held : lift->GetSteps()) {
            ++steps;
            EXPECT_TRUE(held->HasRun());
            EXPECT_FALSE(held->isActive);
        }
    }
    EXPECT_EQ(withoutMiddle, 1);
    EXPECT_EQ(steps, 11);

    GameObject* brazier = roomObject->FindChild("Arena/Brazier");
    ASSERT_NE(brazier, nullptr);
    EXPECT_TRUE(brazier->GetComponentsInChildren<Entities::NodeVexilOrrivaxFireballStatic>(true).empty())
        << "a fireball never summoned does not stay a fireball";
    EXPECT_NE(brazier->FindChild("Model"), nullptr) << "its model stays under its former parent";
    EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 0);
}

} // namespace OrrivaxRoomSceneTests
