/*
 * Builds battle tasks from scene data by class name. Load takes the nested object under a field,
 * creates the task named by its "class" and lets that task read its own fields from the same
 * object. CheckFieldPaths and ResolvePaths later find the same two kinds of task by cast and pass
 * them the owner, so they come after Load. LoadCustomDespawn follows the same pattern for despawn
 * tasks, which read nothing beyond their class.
 */
#include "tasks/interactive/TriggerableTasks.h"

#include "blackbox/ClassTable.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ITaskBattleCustomDespawn.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/ITaskTriggerableAuthored.h"
#include "tasks/battle/TaskBattleCustomDespawnVelkhorBoss.h"
#include "tasks/battle/TaskOrrivaxAfterLoading.h"
#include "tasks/battle/TaskOrrivaxInitialize.h"
#include "tasks/battle/TaskOrrivaxInitializeBattle.h"
#include "tasks/battle/TaskOrrivaxInitializeOnlyOnStart.h"
#include "tasks/battle/TaskSethnarAfterTimeline.h"
#include "tasks/battle/TaskVelkhorAfterTimeline.h"
#include "tasks/battle/TaskVelkhorAwakening.h"
#include "tasks/battle/TaskVelkhorBeforeTimeline.h"
#include "tasks/enemy/TaskSkillOrrivaxActivation.h"
#include "tasks/interactive/TaskTriggerableINodeInteractive.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

std::shared_ptr<Battle::Tasks::ITaskTriggerable> TriggerableTasks::Create(std::string_view name)
{
    // Built on the first call and shared by later ones. A class must be listed here to be created
    // from data; for a name outside the list, Load reports that no such task exists.
    static const auto table =
        Blackbox::ClassTable<Battle::Tasks::ITaskTriggerable>::Of<TaskTriggerableINodeInteractive,
                                                                 Enemy::Tasks::TaskSkillOrrivaxActivation,
                                                                 Battle::Tasks::TaskOrrivaxInitialize,
                                                                 Battle::Tasks::TaskOrrivaxInitializeOnlyOnStart,
                                                                 Battle::Tasks::TaskOrrivaxAfterLoading,
                                                                 Battle::Tasks::TaskOrrivaxInitializeBattle,
                                                                 Battle::Tasks::TaskVelkhorBeforeTimeline,
                                                                 Battle::Tasks::TaskVelkhorAfterTimeline,
                                                                 Battle::Tasks::TaskVelkhorAwakening,
                                                                 Battle::Tasks::TaskSethnarAfterTimeline>(
            "triggerable task");
    return table.Create(name);
}

std::shared_ptr<Battle::Tasks::ITaskTriggerable> TriggerableTasks::Load(const Brasswick::Engine::FieldReader& fields,
                                                                        std::string_view field)
{
    const std::optional<Brasswick::Engine::FieldReader> own = fields.Nested(field);
    // An absent field is no error: the null result means that no task was authored. Once the field
    // is there, a missing or unknown class is reported.
    if (!own) return nullptr;
    const std::string name = own->GetString("class", "");
    // Reported through the outer reader, because `field` is a key of that one and not of the
    // nested object.
    if (name.empty()) fields.Fail(field, "a triggerable task needs its \"class\"");
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> task = Create(name);
    if (!task) fields.Fail(field, "no triggerable task named '" + name + "'");
    // Each cast gives null for a task of another kind, so a class that is neither needs nothing
    // but its name in the data.
    if (auto* interactives = dynamic_cast<TaskTriggerableINodeInteractive*>(task.get())) interactives->LoadFields(*own);
    if (auto* authored = dynamic_cast<Battle::Tasks::ITaskTriggerableAuthored*>(task.get())) authored->LoadFields(*own);
    return task;
}

std::shared_ptr<Battle::Tasks::ITaskBattleCustomDespawn> TriggerableTasks::LoadCustomDespawn(
    const Brasswick::Engine::FieldReader& fields, std::string_view field)
{
    // A separate table because the tasks have another base type: a name from the triggerable table
    // is unknown here, and the other way round.
    static const auto table =
        Blackbox::ClassTable<Battle::Tasks::ITaskBattleCustomDespawn>::Of<Battle::Tasks::TaskBattleCustomDespawnVelkhorBoss>(
            "custom despawn task");
    const std::optional<Brasswick::Engine::FieldReader> own = fields.Nested(field);
    if (!own) return nullptr;
    const std::string name = own->GetString("class", "");
    if (name.empty()) fields.Fail(field, "a custom despawn task needs its \"class\"");
    std::shared_ptr<Battle::Tasks::ITaskBattleCustomDespawn> task = table.Create(name);
    if (!task) fields.Fail(field, "no custom despawn task named '" + name + "'");
    return task;
}

void TriggerableTasks::CheckFieldPaths(const Battle::Tasks::ITaskTriggerable* task,
                                       const Brasswick::Engine::FieldReader& fields, std::string_view field,
                                       const Brasswick::Engine::GameObject& owner)
{
    // Casting a null task gives null, so the result of Load for an absent field can be passed in
    // and ends at the return below.
    const auto* interactives = dynamic_cast<const TaskTriggerableINodeInteractive*>(task);
    const auto* authored = dynamic_cast<const Battle::Tasks::ITaskTriggerableAuthored*>(task);
    if (!interactives && !authored) return;
    // The nested object is opened again from `field`, which must be the one the task was loaded
    // from, or the paths would be checked against the wrong data.
    if (const std::optional<Brasswick::Engine::FieldReader> own = fields.Nested(field)) {
        if (interactives) interactives->CheckFieldPaths(*own, owner);
        if (authored) authored->CheckFieldPaths(*own, owner);
    }
}

void TriggerableTasks::ResolvePaths(Battle::Tasks::ITaskTriggerable* task, const Brasswick::Engine::GameObject& owner)
{
    // A null task is passed over here too. The owner should be the one given to CheckFieldPaths,
    // since the paths are looked up below it and were checked only there.
    if (auto* interactives = dynamic_cast<TaskTriggerableINodeInteractive*>(task)) interactives->ResolvePaths(owner);
    if (auto* authored = dynamic_cast<Battle::Tasks::ITaskTriggerableAuthored*>(task)) authored->ResolvePaths(owner);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
