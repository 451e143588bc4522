#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder's hits deal the bottom of their damage range, as plain hits.
class BuffDamageMinimum : public BuffClass<BuffDamageMinimum> { };

} // namespace Cindral::Dungeon::Data
