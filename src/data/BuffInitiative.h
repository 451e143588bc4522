#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds initiative modifiers; equipment texts read them.
class BuffInitiative : public BuffClass<BuffInitiative> { };

} // namespace Cindral::Dungeon::Data
