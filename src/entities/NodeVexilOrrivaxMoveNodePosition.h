#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// A marker of the star-god's room: its world position marks a cell of the 1-by-1 grid that the
// boss may move to. No fields.
class NodeVexilOrrivaxMoveNodePosition : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Entities
