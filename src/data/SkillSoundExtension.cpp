/*
 * Finds sound events by stepping from a skill to its sound behaviour; equipment first steps
 * through its skills behaviour to the main skill. A missing link, a null skill included, gives
 * nullopt and not an error.
 */
#include "data/SkillSoundExtension.h"

#include "data/EquipmentBehaviourSkillable.h"
#include "data/IEquipment.h"
#include "data/Skill.h"
#include "data/SkillBehaviourSound.h"

namespace Cindral::Dungeon::Data {

std::optional<std::string> SkillSoundExtension::GetSelectionSound(const std::shared_ptr<Skill>& skill)
{
    const auto sounds = skill ? skill->Get<SkillBehaviourSound>() : nullptr;
    if (!sounds) return std::nullopt;
    return sounds->GetSelectionEvent();
}

std::optional<std::string> SkillSoundExtension::GetUseSound(const std::shared_ptr<Skill>& skill)
{
    const auto sounds = skill ? skill->Get<SkillBehaviourSound>() : nullptr;
    if (!sounds) return std::nullopt;
    return sounds->GetUseEvent();
}

std::optional<std::string> EquipmentSoundExtension::GetSelectionSound(const IEquipment& equipment)
{
    const auto skillable = equipment.Get<EquipmentBehaviourSkillable>();
    const auto main = skillable ? skillable->GetMainSkill() : nullptr;
    if (!main) return std::nullopt;
    // Delegating keeps the item's sound equal to its main skill's, including nullopt when that
    // skill has no sound behaviour.
    return SkillSoundExtension::GetSelectionSound(main);
}

} // namespace Cindral::Dungeon::Data
