#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The rapid fire: the common chain, under a kind of its own for its skills' assets.
class SkillRapidFireInfo : public SkillInfoDefault {
public:

};

} // namespace Cindral::Dungeon::Data
