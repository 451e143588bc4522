#pragma once

#include "data/SkillBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// The buffs a skill gives its user before it attacks (taken away after the attack).
class SkillBehaviourOwnerBuffableBeforeAttack : public SkillBehaviourBuffList<SkillBehaviourOwnerBuffableBeforeAttack> {
public:
    // "buffs", references to buff assets; a null element refuses the file.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
