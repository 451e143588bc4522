#pragma once

#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

// The player's servant troop's node, in its least form. Here: the unit base under the kind's
// own class, which buff constraints look for; its entity, record and setup come with the unit
// kinds work.
class NodeDrudge : public NodeControllable {};

} // namespace Cindral::Dungeon::Entities
