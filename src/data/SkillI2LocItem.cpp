/*
 * Ties a description line to a run-time skill and gathers its parameters on request. Initialize
 * keeps only a weak handle, and GetParams resolves it on each call, so the dynamic values are read
 * afresh and receive null once the skill is gone.
 */
#include "data/SkillI2LocItem.h"

#include "data/ISkill.h"
#include "data/SkillI2LocDynamicValue.h"
#include "data/I2LocValueList.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

SkillI2LocItem::SkillI2LocItem() = default;

SkillI2LocItem::SkillI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                               std::vector<std::shared_ptr<SkillI2LocDynamicValue>> dynamicParams)
    : term(std::move(term)), termParams(std::move(termParams)), dynamicParams(std::move(dynamicParams))
{
}

SkillI2LocItem::~SkillI2LocItem() = default;

void SkillI2LocItem::Initialize(const std::any& linkedObject)
{
    // The pointer form yields null on a mismatch instead of throwing. The stored type must be
    // exactly ISkill*: a const ISkill* or a pointer to a derived class unbinds the item.
    const auto* linked = std::any_cast<Data::ISkill*>(&linkedObject);
    skill = linked && *linked ? (*linked)->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

std::vector<Brasswick::Localization::I2LocParamValue> SkillI2LocItem::GetParams() const
{
    std::vector<Brasswick::Localization::I2LocParamValue> params;
    params.reserve(termParams.size() + dynamicParams.size());
    for (const auto& fixed : termParams) {
        // A fixed "2" followed by a dynamic "5" leaves "5"; a dynamic value left unset keeps "2".
        valueUsedForPlural = fixed.Value;
        params.push_back(fixed);
    }
    const Data::ISkill* bound = GetSkill();
    for (const auto& dynamic : dynamicParams) {
        if (dynamic) params.push_back(dynamic->GetDynamicParam(bound, valueUsedForPlural));
    }
    return params;
}

Data::ISkill* SkillI2LocItem::GetSkill() const
{
    // The handle holds a pointer to the skill, hence the second dereference.
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

void SkillI2LocItem::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("term", term);
    archive.Field("termParams", termParams);
    Data::I2LocValueList<SkillI2LocDynamicValue>::Field(archive, "dynamicParams", dynamicParams);
}

} // namespace Cindral::Dungeon::Attacks
