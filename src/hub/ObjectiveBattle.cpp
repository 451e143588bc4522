/*
 * Keeps a battle objective's progress in a record made on demand, and gives the battle flow its
 * state, follow-up tasks and marker actions. State queries go through Data(), so even a first
 * question about progress creates the record. The static getters ask the battle manager for the
 * current objective and replace a missing action with an empty one.
 */
#include "hub/ObjectiveBattle.h"

#include "blackbox/ActionEmpty.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveBattleMarks.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Hub {

ObjectiveBattle::ObjectiveBattle() = default;
ObjectiveBattle::~ObjectiveBattle() = default;

const std::shared_ptr<ObjectiveBattleData>& ObjectiveBattle::Data()
{
    if (!data) {
        data = std::make_shared<ObjectiveBattleData>();
        // GetGuid may create the objective's GUID here, so the record and the objective share one
        // from the start.
        data->battleObjectiveGuid = GetGuid();
    }
    return data;
}

// The new record's GUID is taken as given. Passing null drops the record, and the next read starts
// a fresh one.
void ObjectiveBattle::Data(std::shared_ptr<ObjectiveBattleData> value) { data = std::move(value); }

Dungeon::Exploration::Objective::STATE ObjectiveBattle::GetState()
{
    return Data()->isCompleted ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

ObjectiveBattleMarks& ObjectiveBattle::Marks()
{
    if (!marks) marks = std::make_shared<ObjectiveBattleMarks>();
    return *marks;
}

bool ObjectiveBattle::IsStarted() { return Data()->isStarted; }

std::vector<std::shared_ptr<ObjectiveBattle::ITaskTriggerable>> ObjectiveBattle::GetTriggerableTasks() const
{
    std::vector<std::shared_ptr<ITaskTriggerable>> result;
    if (!tasks) return result;
    for (const auto& task : *tasks) {
        if (!task) continue;
        // The task objects are shared with `tasks`, not copied, so each is reset before being
        // handed out again. Null entries are left out.
        task->Reset();
        result.push_back(task);
    }
    return result;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveBattle::GetCurrentActiveAction()
{
    std::shared_ptr<Action> action;
    if (auto objective = Dungeon::Battle::BattleManager::GetObjective()) action = objective->GetActiveAction();
    // Covers both no current objective and an objective without markers, so callers always get an
    // action.
    return action ? action : std::make_shared<Dungeon::Blackbox::Actions::ActionEmpty>();
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveBattle::GetCurrentDeactiveAction()
{
    std::shared_ptr<Action> action;
    if (auto objective = Dungeon::Battle::BattleManager::GetObjective()) action = objective->GetDeactiveAction();
    return action ? action : std::make_shared<Dungeon::Blackbox::Actions::ActionEmpty>();
}

std::string ObjectiveBattle::NameWithCount(int remaining) const
{
    // The count is filled in only here because GetConfigName returns the translated text
    // unformatted.
    return Boot::I2LocalizationManager::Format(GetConfigName(), {remaining});
}

} // namespace Cindral::Hub
