#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A marker no rule reads yet.
class BuffNodeGeneratorFreeze : public BuffClass<BuffNodeGeneratorFreeze> { };

} // namespace Cindral::Dungeon::Data
