#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds dodge modifiers; equipment texts read them.
class BuffDodge : public BuffClass<BuffDodge> { };

} // namespace Cindral::Dungeon::Data
