#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// The buffs a skill gives its user before it attacks (taken away after the attack).
class SkillBehaviourOwnerBuffableBeforeAttack : public SkillBehaviour {
public:
    SkillBehaviourOwnerBuffableBeforeAttack();
    ~SkillBehaviourOwnerBuffableBeforeAttack() override;

    std::vector<std::shared_ptr<Buff>> buffs;

    const std::vector<std::shared_ptr<Buff>>& GetBuffs() const { return buffs; }

    // "buffs", references to buff assets.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
