/*
 * Supplies the look and the repair preview for aims at allies. Colour and material come from
 * shared constants and the HUD library, while the preview is built anew on each call from the
 * skill's value. A missing value is tolerated here: Preview returns null and CheckValue logs it.
 */
#include "tasks/abilities/AbilityHealAim.h"

#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "grid/DamageConstant.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/HUDLibrary.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermRepair = "HUD/RepairValue";
} // namespace

Brasswick::Engine::Color AbilityHealAim::RadiusColor()
{
    return Entities::ColorConstant::gridNodeAllyColor;
}

std::string AbilityHealAim::AimMaterial()
{
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    // The library may be absent, and the empty name then stands for no line.
    return library ? library->matLineAimTargetAlly : std::string();
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> AbilityHealAim::Preview(Entities::INodeDestroyable* node,
                                                                             const Data::SkillBehaviourTargetInfoValue* value)
{
    if (!node || !value) return nullptr;
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    // The value's text, for example "2-3", is passed as the argument of the repair term, and the
    // HEALTH type selects the line it appears on.
    text->SetLineDamage(AbilitySteps::Term(kTermRepair, {value->GetValue().GetText()}), Grids::DamageConstant::DAMAGE_TYPE::HEALTH);
    return text;
}

void AbilityHealAim::CheckValue(const Data::ISkill* skill, const Data::SkillBehaviourTargetInfoValue* value)
{
    // Only reports: the caller is not stopped and has to cope with the null value itself.
    if (value) return;
    Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) +
                                  "\": its first target rule has no value; the heal shows and restores nothing");
}

} // namespace Cindral::Dungeon::Abilities::Tasks
