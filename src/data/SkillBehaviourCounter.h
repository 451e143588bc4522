#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// Marker: the skill is usable as a counter-attack.
class SkillBehaviourCounter : public SkillBehaviour {
public:
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
