/*
 * Takes a dead unit out of the battle and settles what its removal pays out. Execute yields its
 * sub-tasks one by one: points from an enemy source, state refresh, despawn, then, after the
 * achievement steps, the unit's own follow-up task. The file-local helpers choose achievements
 * from the unit's exact class and, for one boss, from the current save. The unit is still read
 * after the despawn, so the object must outlive that task.
 */
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"

#include "blackbox/ITaskINodeDestroyable.h"
#include "blackbox/StepUnlockAchievement.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "framework/Platform/AchievementConfig.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/buffs/TaskNodeDespawn.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Brasswick::Platform::AchievementConfig;
using Brasswick::Platform::PlatformAchievement;

// The overall countdown of the current save; none without one.
const Cindral::Saves::SaveDataStarholdStory* CurrentStory()
{
    // Each link is tested before the next is followed, so a missing save or one without Starhold
    // data gives null. The pointer is borrowed from the save, which keeps ownership.
    const Cindral::Saves::SaveState* state = Cindral::Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
}

// The achievements a boss unlocks as it goes, by its exact class.
std::vector<const PlatformAchievement*> Achievements(const Entities::INodeDestroyable& unit)
{
    // typeid on a reference gives the dynamic type, so a class derived from one of these bosses
    // matches none of them and unlocks nothing.
    const std::type_index kind(typeid(unit));
    if (kind == typeid(Entities::NodeVexilLordMorkhal)) return {&AchievementConfig::ACH_BASE_2()};
    if (kind == typeid(Entities::NodeVexilLordSethnar)) return {&AchievementConfig::ACH_BASE_3()};
    if (kind == typeid(Entities::NodeVexilLordTirzhel)) return {&AchievementConfig::ACH_BASE_4()};
    if (kind == typeid(Entities::NodeVexilLordQuthran)) return {&AchievementConfig::ACH_BASE_5()};
    if (kind == typeid(Entities::NodeVexilLordAshbarad)) return {&AchievementConfig::ACH_BASE_6()};
    if (kind == typeid(Entities::NodeVexilOrrivax)) return {&AchievementConfig::ACH_BASE_11()};
    if (kind == typeid(Entities::NodeVexilLordVelkhor)) {
        // A countdown of 99 yields both achievements, 100 or a missing story just the one.
        const Cindral::Saves::SaveDataStarholdStory* story = CurrentStory();
        // The overlord beaten before the final countdown has run out.
        if (story && story->OverallVexilCountdown() <= 99) return {&AchievementConfig::ACH_BASE_21(), &AchievementConfig::ACH_BASE_22()};
        return {&AchievementConfig::ACH_BASE_21()};
    }
    return {};
}

} // namespace

Brasswick::Engine::Routine TaskINodeDestroyableDisintegrate::Execute()
{
    if (!item) co_return;
    using Collectables = Config::SearchINodeTacticalPointCollectableConstraints;
    auto* collectable = dynamic_cast<Entities::INodeTacticalPointCollectable*>(item);
    if (Entities::INodePlayerExtensions::IsVexil(item) && collectable && Collectables::CanBeCollected(collectable)) {
        Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
        // The amount is worked out for the player and this source together, while the unit is
        // still in the battle; 0 skips the collect task altogether.
        const int points = Collectables::GetTacticalPointCollectable(cindral, collectable);
        if (points != 0) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(collectable, cindral, points));
        }
    }
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, false));
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeDespawn>(item));
    // A unit of any other class gets an empty list, so the loop adds no step.
    for (const PlatformAchievement* achievement : Achievements(*item)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(*achievement));
    }
    // A unit may have no task of its own; if it has one, the unit and the killer are set before it
    // runs.
    if (auto own = item->GetTaskDisintegrated()) {
        own->SetINodeDestroyable(item).SetSource(killer);
        co_yield Task::Execute(own);
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
