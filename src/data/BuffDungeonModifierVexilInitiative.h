#pragma once

#include "data/BuffPlayerOnly.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// Held by the enemy side: its units open the next battle ahead of the player's. A side holds at
// most one.
class BuffDungeonModifierVexilInitiative : public BuffClass<BuffDungeonModifierVexilInitiative, BuffPlayerOnly>,
                                           public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
