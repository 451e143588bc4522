#pragma once

#include "data/Skill.h"

namespace Cindral::Dungeon::Data {

// The plain skill asset: a Skill that adds nothing. Content files are read as "Skill", so every
// skill asset is found by the one asset type.
class SkillDefault : public Skill {};

} // namespace Cindral::Dungeon::Data
