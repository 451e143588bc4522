#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The turns a skill rests once its uses of a turn are spent.
class SkillBehaviourCooldown : public SkillBehaviour {
public:
    int cooldown = 1;
    bool canBeConstrainOncePerFight = false;

    // The skill's cooldown in turns.
    virtual int GetCooldown() const { return cooldown; }
    // The cooldown as the given skill reads it: the enhanced kinds shorten it by what the skill's
    // owner is given; this one is the plain cooldown.
    virtual int GetCooldown(const ISkill& /*skill*/) const { return GetCooldown(); }

    // "cooldown" and "canBeConstrainOncePerFight".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
