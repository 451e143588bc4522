#pragma once

#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

// The rival sect's boss's node, in its least form: a unit under the kind's own class, which the
// kind rules look for; its record, search point and revival come with the kinds work.
class NodeKyrathiBoss : public NodeControllable {};

} // namespace Cindral::Dungeon::Entities
