#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// The turns a skill rests once its uses of a turn are spent.
class SkillBehaviourCooldown : public SkillBehaviour {
public:
    int cooldown = 1;
    bool canBeConstrainOncePerFight = false;

    // The turns the skill's cooldown starts at. This kind: `cooldown`; the reducing kinds
    // shorten it by what the bound skill's owner is given.
    virtual int GetCooldown() const { return cooldown; }
    // The stored cooldown, whatever shortens it (for displays).
    int GetRawCooldown() const { return cooldown; }
    // Whether the campaign's once-per-battle rule may hold the skill.
    bool CanBeConstrainOncePerFight() const { return canBeConstrainOncePerFight; }

    // "cooldown" and "canBeConstrainOncePerFight".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
