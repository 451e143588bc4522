#include "data/SkillI2LocItem.h"

#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

SkillI2LocItem::SkillI2LocItem() = default;

SkillI2LocItem::SkillI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams)
    : term(std::move(term)), termParams(std::move(termParams))
{
}

SkillI2LocItem::~SkillI2LocItem() = default;

void SkillI2LocItem::Initialize(const std::any& linkedObject)
{
    const auto* linked = std::any_cast<Data::ISkill*>(&linkedObject);
    skill = linked && *linked ? (*linked)->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* SkillI2LocItem::GetSkill() const
{
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

void SkillI2LocItem::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("term", term);
    archive.Field("termParams", termParams);
}

} // namespace Cindral::Dungeon::Attacks
