#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Data {

// Base of the buff assets: every kind of buff is its own asset class, and the buff registry
// finds a buff's visuals by that exact class.
class Buff : public Brasswick::Engine::ContentAsset {};

} // namespace Cindral::Dungeon::Data
