#include "tasks/exploration/DungeonEventSimple.h"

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

} // namespace Cindral::Dungeon::Exploration
