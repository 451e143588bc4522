#pragma once

#include "entities/NodeVexilLordData.h"

namespace Cindral::Dungeon::Entities {

// The lord Morkhal's saved record: the lords' shared record.
class NodeVexilLordMorkhalData : public NodeVexilLordData {};

} // namespace Cindral::Dungeon::Entities
