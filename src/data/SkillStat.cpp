#include "data/SkillStat.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::Attacks {

SkillStat::SkillStat() = default;
SkillStat::~SkillStat() = default;

void SkillStat::Initialize(Data::ISkill* bound)
{
    skill = bound ? bound->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* SkillStat::GetSkill() const
{
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

void SkillStat::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Attacks
