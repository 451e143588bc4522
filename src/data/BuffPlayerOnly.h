#pragma once

#include "data/BuffPlayer.h"

namespace Cindral::Dungeon::Data {

// A side-wide buff the side keeps for itself and never passes on to its units.
class BuffPlayerOnly : public BuffClass<BuffPlayerOnly, BuffPlayer> {};

} // namespace Cindral::Dungeon::Data
