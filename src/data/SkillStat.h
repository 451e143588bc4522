#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {

// One stat row of a skill's info panel, bound to the run-time skill it reads. Here: only the
// binding, with no row kind deriving from it.
class SkillStat : public Brasswick::Engine::Serializable {
public:
    SkillStat();
    ~SkillStat() override;

    virtual void Initialize(Data::ISkill* skill);
    // The skill last bound, or none once it is gone.
    Data::ISkill* GetSkill() const;

    // No fields of its own.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Attacks
