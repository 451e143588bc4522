#pragma once

#include "entities/INodeDungeonEvent.h"
#include "platform/scene/GameObject.h"
#include "tasks/events/DungeonEvent.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

// How an event node is named in notes and log lines: its scene object's name, else its
// event's, else "(none)".
inline std::string DungeonEventNodeName(const Entities::INodeDungeonEvent* node)
{
    if (!node) return "(none)";
    if (const auto* object = node->GetSceneObject()) return object->Name();
    const auto event = node->GetDungeonEvent();
    return event ? event->name : "(none)";
}

} // namespace Cindral::Dungeon::Exploration
