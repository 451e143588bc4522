#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Battle::Actions {

// A unit marker stands for another map position, at once; its scene object is not moved here.
// Queues no steps.
class ActionNodeDungeonPointerSetPosition : public Blackbox::Actions::ActionItem<Exploration::NodeDungeonPointer*> {
public:
    ActionNodeDungeonPointerSetPosition(Exploration::NodeDungeonPointer* node, glm::vec2 gridPosition)
        : ActionItem(node), gridPosition(gridPosition)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    glm::vec2 gridPosition;
};

} // namespace Cindral::Dungeon::Battle::Actions
