#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// The stimulation skills' template.
class BuffStimulate : public BuffClass<BuffStimulate> { };

} // namespace Cindral::Dungeon::Data
