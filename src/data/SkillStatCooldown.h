#pragma once

#include "data/SkillStat.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

class SkillStatI2LocCooldown;

// The cooldown row: the skill's cooldown in turns. It fills the tooltip's cooldown place, not a
// line of the stat list.
class SkillStatCooldown : public SkillStat {
public:
    void Setup(Data::ISkill* skill) override;
    STATE GetState() const override;
    bool AddPrefabStat() const override { return false; }
    // The value provider Setup made; null before.
    const std::shared_ptr<SkillStatI2LocCooldown>& GetStat() const { return stat; }

    // No authored fields.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::shared_ptr<SkillStatI2LocCooldown> stat;
};

} // namespace Cindral::Dungeon::Attacks
