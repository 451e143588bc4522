/*
 * Binds a row to a skill through a weak handle and passes the skill on to the objects that Setup
 * provides.
 */
#include "data/SkillStat.h"

#include "data/ISkill.h"
#include "data/ISkillStatColorable.h"
#include "framework/Localization/ILocalizable.h"

#include <any>

namespace Cindral::Dungeon::Attacks {

SkillStat::SkillStat() = default;
SkillStat::~SkillStat() = default;

void SkillStat::Initialize(Data::ISkill* bound)
{
    skill = bound ? bound->GetHandle() : std::weak_ptr<Data::ISkill* const>();
    Setup(bound);
    // The any holds exactly a Data::ISkill*, even when null; readers must cast to that same type,
    // since any_cast does no pointer conversion.
    const std::any linked(bound);
    if (setupedName) setupedName->Initialize(linked);
    if (setupedDescription) setupedDescription->Initialize(linked);
    if (setupedColor) setupedColor->Initialize(linked);
}

Data::ISkill* SkillStat::GetSkill() const
{
    // The handle points to a skill pointer, hence the extra dereference after the lock.
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

std::optional<Brasswick::Engine::Color> SkillStat::GetColor() const
{
    return setupedColor ? setupedColor->GetColor() : std::nullopt;
}

void SkillStat::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Attacks
