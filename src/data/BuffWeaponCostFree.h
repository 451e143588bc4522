#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A marker only skill texts read.
class BuffWeaponCostFree : public BuffClass<BuffWeaponCostFree> { };

} // namespace Cindral::Dungeon::Data
