#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
class NodeDungeonPointer;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Battle::Actions {

// The first occurrence of a unit marker leaves the map's markers, at once. Queues no steps.
class ActionMapPointerRemove : public Blackbox::Actions::ActionItem<Exploration::Map*> {
public:
    ActionMapPointerRemove(Exploration::Map* map, Exploration::NodeDungeonPointer* node) : ActionItem(map), node(node) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Exploration::NodeDungeonPointer* node;
};

} // namespace Cindral::Dungeon::Battle::Actions
