#pragma once

#include "data/SkillStat.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

class SkillStatI2LocCritical;

// The critical row: the owner's critical chance.
class SkillStatCritical : public SkillStat {
public:
    void Setup(Data::ISkill* skill) override;
    STATE GetState() const override;
    // The value provider Setup made; null before.
    const std::shared_ptr<SkillStatI2LocCritical>& GetStat() const { return stat; }

    // No authored fields.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::shared_ptr<SkillStatI2LocCritical> stat;
};

} // namespace Cindral::Dungeon::Attacks
