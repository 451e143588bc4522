/*
 * Reads two armour buffs from a skill and builds the two-line text that announces their gains.
 * Read fills the two pointers and reports what is absent, Text turns them into optional amounts,
 * and Lines writes the text, also for callers that have amounts but no such buffs.
 */
#include "tasks/abilities/ArmorGainText.h"

#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "entities/ColorConstant.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <string>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr const char* kTermPhysical = "Effects/HUD_Gain_Armor_Physic";
constexpr const char* kTermEnergy = "Effects/HUD_Gain_Armor_Energ";
} // namespace

ArmorGainText ArmorGainText::Read(const Data::ISkill* skill)
{
    ArmorGainText gains;
    const auto owned = skill ? skill->Get<Data::SkillBehaviourOwnerBuffable>() : nullptr;
    if (owned) {
        gains.buffArmorEner = owned->GetBuff<Data::BuffUpdateArmorEnergicalMax>();
        gains.buffArmorPhys = owned->GetBuff<Data::BuffUpdateArmorPhysicalMax>();
    }
    // The absent names are gathered first so that a skill lacking both logs one error, not two.
    // Each name brings its own leading space because the message stops right after "no".
    std::string missing;
    if (!gains.buffArmorPhys) missing += " BuffUpdateArmorPhysicalMax";
    if (!gains.buffArmorEner) missing += " BuffUpdateArmorEnergicalMax";
    if (!missing.empty()) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) + "\": no" + missing +
                                      " among its owner buffs; that armour line stays empty");
    }
    return gains;
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> ArmorGainText::Text(Entities::INode* unit, float duration) const
{
    // An absent buff becomes an empty optional, which keeps it apart from a buff whose gain is 0.
    return Lines(unit, duration, buffArmorPhys ? std::optional<int>(buffArmorPhys->armorMelee) : std::nullopt,
                 buffArmorEner ? std::optional<int>(buffArmorEner->armorEnergical) : std::nullopt);
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> ArmorGainText::Lines(Entities::INode* unit, float duration,
                                                                          std::optional<int> physical, std::optional<int> energy)
{
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, duration);
    if (physical) text->SetLine1(AbilitySteps::Term(kTermPhysical, {*physical}), Entities::ColorConstant::armorPhysical);
    if (energy) text->SetLine2(AbilitySteps::Term(kTermEnergy, {*energy}), Entities::ColorConstant::armorEnergetic);
    return text;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
