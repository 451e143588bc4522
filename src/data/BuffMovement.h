#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds movement modifiers (the enemy AI's move, the bleeding-target refresh).
class BuffMovement : public BuffClass<BuffMovement> { };

} // namespace Cindral::Dungeon::Data
