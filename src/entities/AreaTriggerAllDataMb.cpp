/*
 * Turns the authored fields of a trigger-all zone into its record in two stages. Loading keeps the
 * object paths as text and creates the task by name; set-up resolves the paths and fills the
 * zone's record. CheckFieldPaths reads the stored paths, so it belongs after LoadFields and before
 * Setup, which empties them.
 */
#include "entities/AreaTriggerAllDataMb.h"

#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/INodeInteractive.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/AreaTriggerTasks.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"

namespace Cindral::Dungeon::Entities {

void AreaTriggerAllDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AreaTriggerDataMb::LoadFields(fields);
    if (fields.Has("nodeInteractivesToTrigger")) interactivePaths = fields.GetStringList("nodeInteractivesToTrigger");
    if (fields.Has("task")) {
        const std::string name = fields.GetString("task", "");
        task = Interactive::Tasks::AreaTriggerTasks::Create(name);
        if (!task) fields.Fail("task", "no area-trigger task named '" + name + "'");
    }
    deactiveVexilActivityUi = fields.GetBool("deactiveVexilActivityUi", deactiveVexilActivityUi);
}

void AreaTriggerAllDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    AreaTriggerDataMb::CheckFieldPaths(fields);
    for (const std::string& path : interactivePaths) {
        if (!FindBelow(path)) fields.Fail("nodeInteractivesToTrigger", "no object '" + path + "' below this one");
    }
}

void AreaTriggerAllDataMb::Setup()
{
    // Runs even when no zone is found below. It can switch the bounds object off, so a zone placed
    // inside that object no longer counts as active in the search that follows.
    TakeCoordinates();
    // Paths replace objects put in the list directly. They are dropped once used, so a repeated
    // set-up works from the objects already resolved.
    if (!interactivePaths.empty()) {
        nodeInteractivesToTrigger.clear();
        for (const std::string& path : interactivePaths) nodeInteractivesToTrigger.push_back(FindBelow(path));
        interactivePaths.clear();
    }
    const auto zones = GetGameObject()->GetComponentsInChildren<AreaTriggerAll>(false);
    if (zones.empty()) return;
    AreaTriggerAllData& record = zones.front()->GetAreaTriggerAllData();
    SetupData(record);
    record.nodeInteractivesToTrigger.clear();
    for (Brasswick::Engine::GameObject* object : nodeInteractivesToTrigger) {
        // A missing part still yields an entry, which keeps positions aligned: of three objects
        // with a plain second one, entries one and three are filled and entry two is empty.
        INodeInteractive* interactive = object ? object->GetComponent<INodeInteractive>() : nullptr;
        record.nodeInteractivesToTrigger.emplace_back(interactive);
    }
    record.task = task;
    record.deactiveVexilActivityUi = deactiveVexilActivityUi;
}

} // namespace Cindral::Dungeon::Entities
