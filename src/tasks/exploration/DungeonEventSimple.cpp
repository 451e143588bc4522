/*
 * Carries an event that has no map presence: Setup or an archive being read supplies the event,
 * its start dialog is derived from it, and each show or hide request makes a new task.
 */
#include "tasks/exploration/DungeonEventSimple.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyHide.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyShow.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventSimple::DungeonEventSimple() = default;
DungeonEventSimple::~DungeonEventSimple() = default;

void DungeonEventSimple::Setup(std::shared_ptr<DungeonEvent> event, std::vector<std::shared_ptr<Glyph>> /*glyphs*/,
                               glm::vec2 /*roomPosition*/, std::shared_ptr<Objective> /*objective*/)
{
    dungeonEvent = std::move(event);
    // Reads the member, because the parameter has just been moved from and is now empty.
    eventDialog = dungeonEvent ? dungeonEvent->startDialog : nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> DungeonEventSimple::GetTaskShow(float /*scale*/)
{
    return std::make_shared<Tasks::TaskINodeDungeonEventEmptyShow>(this);
}

std::shared_ptr<Blackbox::Tasks::Task> DungeonEventSimple::GetTaskHide()
{
    return std::make_shared<Tasks::TaskINodeDungeonEventEmptyHide>(this);
}

void DungeonEventSimple::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("dungeonEvent", dungeonEvent);
    archive.Field("isStarted", isStarted);
    archive.Field("isEnded", isEnded);
    // Only on reading: writing must leave a dialog put in place by SetEventDialog as it is.
    if (archive.IsReading()) eventDialog = dungeonEvent ? dungeonEvent->startDialog : nullptr;
}

} // namespace Cindral::Dungeon::Exploration
