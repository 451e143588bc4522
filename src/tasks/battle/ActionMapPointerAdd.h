#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {
class Map;
class NodeDungeonPointer;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Battle::Actions {

// A unit marker joins the map's markers (no duplicate check) and stands for the map position
// given, at once; its scene object is put at `position` later, on the timeline.
class ActionMapPointerAdd : public Blackbox::Actions::ActionItem<Exploration::Map*> {
public:
    ActionMapPointerAdd(Exploration::Map* map, Exploration::NodeDungeonPointer* node, glm::vec2 gridPosition,
                        glm::vec3 position)
        : ActionItem(map), node(node), gridPosition(gridPosition), position(position)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Exploration::NodeDungeonPointer* node;
    glm::vec2 gridPosition;
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Battle::Actions
