/*
 * Fills a localisation parameter with the translated effect lines of the canticles listed by a
 * skill's task behaviour.
 */
#include "hub/SkillI2LocCanticleDescription.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/Canticle.h"

namespace Cindral::Hub {

Brasswick::Localization::I2LocParamValue
SkillI2LocCanticleDescription::GetDynamicParam(const Dungeon::Data::ISkill* skill,
                                               std::optional<std::string>& valueUsedForPlural) const
{
    Brasswick::Localization::I2LocParamValue param = NewParam();
    const Dungeon::Data::SkillBehaviourTask* behaviour = skill ? skill->GetBehaviourTask() : nullptr;
    // Leaving here keeps both param.Value and valueUsedForPlural as they were.
    if (!behaviour || behaviour->GetAllCanticles().empty()) return param;
    std::string text;
    for (const auto& canticle : behaviour->GetAllCanticles()) {
        // A list holding nothing but null entries still sets the value, to an empty text, unlike
        // the empty list above.
        if (!canticle) continue;
        for (const auto& item : canticle->GetDescription()) {
            text += Brasswick::Localization::ILocalizableExtensions::Translate(*item);
            text += '\n';
        }
    }
    // Copied before the move on the next line, which leaves text without a dependable value.
    valueUsedForPlural = text;
    param.Value = std::move(text);
    return param;
}

} // namespace Cindral::Hub
