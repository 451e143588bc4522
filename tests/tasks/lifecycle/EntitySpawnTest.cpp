#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "support/LaneReader.h"

#include "data/BuffPlayerUpdateMovement.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace NodeLifecycleTests {
namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawnFactory;

using EntitySpawnTest = NodeLifecycleFixture;
using Strings = std::vector<std::string>;

// What: a new enemy brought into play with initialisation and no saved record, its side given by
// the caller's set-up. Actions: the factory run for a warrior of the sample definitions.
// Expected: spawned, named and identified; then object set-up, its init event (its skills, its
// cognition bar), room entry, the move into the battle's room, its side's buffs; no injection; one
// objectives refresh.
TEST_F(EntitySpawnTest, ANewEnemyIsInitialisedInTheFixedOrder)
{
    auto entity = std::make_shared<Entities::VexilWarrior>();
    entity->RefData(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    auto setUp = [&](Entities::IEntity*) { entity->GetNodeComponent()->SetPlayer(vexil); };
    // The enemy side holds a buff its new unit must take on joining it.
    Entities::NodePlayer* side = Exploration::DungeonManager::GetVexil();
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->FindBuffs(), nullptr);
    side->FindBuffs()->Add(content.Named<Data::BuffPlayerUpdateMovement>("BuffPlayer_Swiftness"));
    StandInCalls::Clear();

    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskEntitySpawnFactory>(entity, glm::vec3(2.0f, 0.0f, 2.0f), setUp, true, nullptr)));

    ASSERT_NE(BattleManager::room, nullptr);
    Entities::NodeVexilWarrior* unit = entity->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    const std::string name = unit->GetGameObject()->Name();
    EXPECT_EQ(unit->GetGameObject()->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 2.0f));
    ASSERT_NE(unit->Get()->UniqueId(), nullptr);
    EXPECT_FALSE(unit->Get()->UniqueId()->GetGuid().IsEmpty());
    const std::string changedRoom = "ActionNodeChangeRoom " + name + " " + BattleManager::room->GetGameObject()->Name();
    EXPECT_EQ(Notes({"Task", "Action"}), Strings{changedRoom});
    // The objectives panel redrawn once, queued once the unit has changed room.
    const auto& notes = StandInCalls::Notes();
    const auto changed = std::find(notes.begin(), notes.end(), changedRoom);
    ASSERT_NE(changed, notes.end());
    const auto refreshes = lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectivesRefreshBattle>();
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_GT(refreshes.front().notesBefore, static_cast<std::size_t>(changed - notes.begin()));
    const auto& skills = unit->GetSkills();
    EXPECT_FALSE(skills.GetAllSkills().empty());
    EXPECT_EQ(skills.GetEnabledSkills().size(), skills.GetAllSkills().size()) << "its skills set up and enabled";
    std::vector<std::string> held;
    for (const auto& buff : unit->GetBuffs().GetList()) held.push_back(buff ? buff->name : "(none)");
    EXPECT_EQ(held, (Strings{"BuffPlayer_Swiftness"})) << "it takes its side's buffs";
    EXPECT_EQ(lanes.TextsOf(MarkStepText::kCognitionBars), (Strings{"StepHUDTacticalPointBarHide " + name})) << "its cognition bar";
}

} // namespace
} // namespace NodeLifecycleTests
