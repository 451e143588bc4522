#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// The buffs a skill gives its owner when the unit is initialised. The enhanced-equipment rules
// read these lists, over all of the owner's skills, rather than the owner's buff container.
class SkillBehaviourOwnerBuffableInitialize : public SkillBehaviour {
public:
    std::vector<std::shared_ptr<Buff>> buffs;

    const std::vector<std::shared_ptr<Buff>>& GetBuffs() const { return buffs; }

    // "buffs".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
