#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class Node;
}
namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle::Actions {

// Moves a node into a battle room, so the tactical camera keeps it in view; no room (outside
// battle) leaves it in none. In its least form: it notes "ActionNodeChangeRoom <node> <room or
// none>" and changes no camera list.
class ActionNodeChangeRoom : public Blackbox::Actions::ActionItem<Entities::Node*> {
public:
    ActionNodeChangeRoom(Entities::Node* node, Exploration::Room* room) : ActionItem(node), room(room) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Exploration::Room* room;
};

} // namespace Cindral::Dungeon::Battle::Actions
