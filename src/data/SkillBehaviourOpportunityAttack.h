#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// Marks a skill that strikes a foe leaving its reach. Its run-time use is noted in the skill's
// counters (`SkillData::hasOpportunityAttack`); the strike itself comes with the skill work.
class SkillBehaviourOpportunityAttack : public SkillBehaviour {
public:
    // It holds nothing of its own yet.
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Data
