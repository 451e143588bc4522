#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// A marker of the star-god's room: its world position marks the cell of the 1-by-1 grid where
// the boss may summon a fireball. No fields.
class NodeVexilOrrivaxFireballSpawn : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Entities
