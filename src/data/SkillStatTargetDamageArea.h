#pragma once

#include "data/SkillStat.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

class SkillStatI2LocTargetDamage;

// The area damage row of the targeting rule at `index`, tinted and marked by its damage kind.
class SkillStatTargetDamageArea : public SkillStat {
public:
    // The targeting rule read (0 the default rule, 1 the secondary one); authored.
    int index = 0;

    void Setup(Data::ISkill* skill) override;
    STATE GetState() const override;
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const override;
    // The value provider Setup made; null before.
    const std::shared_ptr<SkillStatI2LocTargetDamage>& GetStat() const { return stat; }

    // "index".
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::shared_ptr<SkillStatI2LocTargetDamage> stat;
};

} // namespace Cindral::Dungeon::Attacks
