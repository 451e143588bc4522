#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds critical modifiers; its text shows the first critical one.
class BuffCritical : public BuffClass<BuffCritical> { };

} // namespace Cindral::Dungeon::Data
