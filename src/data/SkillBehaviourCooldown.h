#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// The turns a skill rests once its uses of a turn are spent.
class SkillBehaviourCooldown : public SkillBehaviour {
public:
    int cooldown = 1;
    bool canBeConstrainOncePerFight = false;

    // The skill's cooldown in turns.
    virtual int GetCooldown() const { return cooldown; }

    // "cooldown" and "canBeConstrainOncePerFight".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
