#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A marker no rule reads yet.
class BuffRandomTarget : public BuffClass<BuffRandomTarget> { };

} // namespace Cindral::Dungeon::Data
