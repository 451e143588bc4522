#pragma once

#include "data/SkillStat.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

class SkillStatI2LocOwnerBuffAggroRange;

// The taunt range row: the reach of the taunt the skill gives its owner, never marked.
class SkillStatOwnerBuffAggroRange : public SkillStat {
public:
    void Setup(Data::ISkill* skill) override;
    STATE GetState() const override;
    // The value provider Setup made; null before.
    const std::shared_ptr<SkillStatI2LocOwnerBuffAggroRange>& GetStat() const { return stat; }

    // No authored fields.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::shared_ptr<SkillStatI2LocOwnerBuffAggroRange> stat;
};

} // namespace Cindral::Dungeon::Attacks
