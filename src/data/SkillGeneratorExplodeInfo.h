#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The generator's explosion: the common chain, under a kind of its own for its skills' assets.
class SkillGeneratorExplodeInfo : public SkillInfoDefault {
public:

};

} // namespace Cindral::Dungeon::Data
