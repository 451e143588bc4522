/*
 * Fills one stat row of the skill tooltip: translated texts, an optional colour, and marks
 * switched on or off. Loading stores child paths, and each accessor looks its part up again on
 * every call, so no part pointer is kept between calls. Binding the skill comes first, then the
 * texts, then the two pairs of marks. A label that is not found is skipped, while a pair with
 * either image missing is left alone as a whole.
 */
#include "ui/UISkillInfoStat.h"

#include "data/ISkill.h"
#include "data/SkillStat.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using STATE = Attacks::SkillStat::STATE;

// The order must match the Path enum, whose values index both this table and the loaded paths:
// DEBUFF is 3 and has to meet the "debuff" entry here.
constexpr ChildPath::Field kPaths[] = {
    ChildPath::Holding<Label>("txtName", "label"),
    ChildPath::Holding<Label>("txtDescription", "label"),
    ChildPath::Holding<Image>("buff", "image"),
    ChildPath::Holding<Image>("debuff", "image"),
    ChildPath::Holding<Image>("damagePhysical", "image"),
    ChildPath::Holding<Image>("damageEnergetic", "image"),
};

// A null text becomes an empty string that is still written to the label, so a rebound row does
// not keep the previous stat's text.
std::string Translated(const std::shared_ptr<Brasswick::Localization::ILocalizable>& text)
{
    return text ? Brasswick::Localization::ILocalizableExtensions::Translate(*text) : std::string();
}

void Mark(Image* image, bool on)
{
    image->GetGameObject()->SetActive(on);
}

} // namespace

void UISkillInfoStat::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kPaths, paths);
}

void UISkillInfoStat::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (const Path required : {NAME, DESCRIPTION}) {
        if (paths[required].empty()) fields.Fail(kPaths[required].name, "a stat row needs its label");
    }
    ChildPath::CheckAll(fields, *GetGameObject(), kPaths, paths);
}

Data::ISkill* UISkillInfoStat::GetSkill() const
{
    // The handle leads to a pointer to the skill, hence the second step: lock first, then read the
    // skill out of it.
    const auto live = skill.lock();
    return live ? *live : nullptr;
}

Label* UISkillInfoStat::TxtName() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }
Label* UISkillInfoStat::TxtDescription() const { return ChildPath::Find<Label>(*GetGameObject(), paths[DESCRIPTION]); }
Image* UISkillInfoStat::Buff() const { return ChildPath::Find<Image>(*GetGameObject(), paths[BUFF]); }
Image* UISkillInfoStat::Debuff() const { return ChildPath::Find<Image>(*GetGameObject(), paths[DEBUFF]); }
Image* UISkillInfoStat::DamagePhysical() const { return ChildPath::Find<Image>(*GetGameObject(), paths[PHYSICAL]); }
Image* UISkillInfoStat::DamageEnergetic() const { return ChildPath::Find<Image>(*GetGameObject(), paths[ENERGETIC]); }

void UISkillInfoStat::Initialize(Data::ISkill* bound, Attacks::SkillStat* stat)
{
    skill = bound ? bound->GetHandle() : std::weak_ptr<Data::ISkill* const>();
    // Texts, colours and marks of an earlier stat stay on the row in this case.
    if (!stat) return;
    Label* name = TxtName();
    Label* description = TxtDescription();
    if (name) name->SetLocalizedText(Translated(stat->GetName()));
    if (description) description->SetLocalizedText(Translated(stat->GetDescription()));
    if (const auto color = stat->GetColor()) {
        if (name) name->SetColor(*color);
        if (description) description->SetColor(*color);
    }
    RefreshState(*stat);
    RefreshDamageType(*stat);
}

void UISkillInfoStat::RefreshState(const Attacks::SkillStat& stat) const
{
    Image* buff = Buff();
    Image* debuff = Debuff();
    if (!buff || !debuff) return;
    switch (stat.GetState()) {
    case STATE::NEUTRAL: Mark(buff, false), Mark(debuff, false); break;
    case STATE::BUFF: Mark(buff, true), Mark(debuff, false); break;
    case STATE::DEBUFF: Mark(buff, false), Mark(debuff, true); break;
    default: break; // a state the row has no mark for leaves the marks as they were
    }
}

void UISkillInfoStat::RefreshDamageType(const Attacks::SkillStat& stat) const
{
    Image* physical = DamagePhysical();
    Image* energetic = DamageEnergetic();
    if (!physical || !energetic) return;
    // Any type other than these two switches both marks off, unlike an unlisted state, which
    // leaves its marks alone.
    const DAMAGE_TYPE type = stat.GetDamageType();
    Mark(physical, type == DAMAGE_TYPE::HEALTH_PHYSICAL);
    Mark(energetic, type == DAMAGE_TYPE::HEALTH_ENERGETIC);
}

} // namespace Cindral::Dungeon::UI
