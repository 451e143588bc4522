#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Battle::Actions {

// The side now stands in the room at that map position, which joins its visited rooms, at
// once. At the mission's start the room's tile is then revealed on the timeline.
class ActionNodePlayerGoToRoom : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerGoToRoom(Entities::NodePlayer* side, glm::vec2 roomPosition, bool isStart)
        : ActionItem(side), roomPosition(roomPosition), isStart(isStart)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    glm::vec2 roomPosition;
    bool isStart;
};

} // namespace Cindral::Dungeon::Battle::Actions
