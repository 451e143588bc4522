#pragma once

#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

// An enemy lord's node, in its least form. Here: the unit base under the kind's own class,
// which the lord lookups look for; its entity, record and setup come with the unit kinds work.
class NodeVexilLord : public NodeControllable {};

} // namespace Cindral::Dungeon::Entities
