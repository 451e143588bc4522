#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds any modifiers; skill and equipment texts show its critical, damage, movement or range one.
class BuffGeneric : public BuffClass<BuffGeneric> { };

} // namespace Cindral::Dungeon::Data
