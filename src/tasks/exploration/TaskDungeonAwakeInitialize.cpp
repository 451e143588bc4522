/*
 * Sets the gauge's starting value from one of two sources, the saved deployment or a test
 * component, then yields to the modifier refresh and queues the slot refresh. The order matters:
 * the refresh draws modifiers for the levels the start value already reaches, and the slots are
 * redrawn after that. When no source supplies a value, no start action is added but the last two
 * steps still run.
 */
#include "tasks/exploration/TaskDungeonAwakeInitialize.h"

#include "helpers/SearchDungeonConstraints.h"
#include "hub/Deployment.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionAwakeInit.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/TaskDungeonModifierRefresh.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// The value a test start begins at, or none when its component is missing.
std::optional<int> TestStartValue()
{
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        const RoomTest* test = RoomTest::OfBattleRoom();
        if (test) return test->awakeLevel;
    } else if (DungeonManager::testMod == DungeonManager::TEST_MOD::DUNGEON) {
        // The root object is reached through a reference that may give null, so root, component
        // and template are each checked before awakeLevel is read.
        Brasswick::Engine::GameObject* root = DungeonManager::go.Get();
        const DungeonTest* test = root ? root->GetComponent<DungeonTest>() : nullptr;
        if (test && test->dungeonTemplate) return test->dungeonTemplate->awakeLevel;
    }
    // Covers a missing component or template as well as a mode other than the two above; an empty
    // result differs from a start value of 0, which is still applied.
    return std::nullopt;
}

} // namespace

Brasswick::Engine::Routine TaskDungeonAwakeInitialize::Execute()
{
    if (!Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::NONE) {
        const Saves::SaveState* save = Saves::SaveManager::Get();
        const Saves::SaveDataStarhold* hub = save ? save->dataStarhold.get() : nullptr;
        // The conditional produces a temporary here, and binding it to a const reference keeps it
        // alive to the end of this block.
        const auto& deployment = hub ? hub->currentDeployment : nullptr;
        if (deployment && deployment->awakeGauge) {
            // The pointer is shared before the action is added, so the mission's gauge is in place
            // first. Later changes through either pointer reach the same object.
            DungeonManager::dungeonAwakeGauge = deployment->awakeGauge;
            AddAction(std::make_shared<Battle::Actions::ActionAwakeInit>(deployment->awakeGauge->GetAwakeValue()));
        }
    } else if (const auto value = TestStartValue()) {
        AddAction(std::make_shared<Battle::Actions::ActionAwakeInit>(*value));
    }
    co_yield Execute(std::make_shared<TaskDungeonModifierRefresh>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeSlotsRefresh>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
