/*
 * Answers a buff row's questions by asking the skill for the matching behaviour on each call.
 * Nothing is cached here, so a later call looks the behaviour up again, and a null skill ends the
 * same way as an absent behaviour.
 */
#include "ui/mission/UIBuffSkill.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourIcons.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"

namespace Cindral::Dungeon::UI {

UIBuffSkill::UIBuffSkill(std::shared_ptr<Data::ISkill> skill) : skill(std::move(skill)) {}
UIBuffSkill::~UIBuffSkill() = default;

std::string UIBuffSkill::GetName()
{
    const auto description = skill ? skill->Get<Data::SkillBehaviourDescription>() : nullptr;
    return description ? Brasswick::Engine::LocalizationManager::Translate(description->skillName) : std::string();
}

std::string UIBuffSkill::GetDescription()
{
    const auto description = skill ? skill->Get<Data::SkillBehaviourDescription>() : nullptr;
    if (!description) return {};
    std::string text;
    for (const auto& line : description->GetDescription()) {
        // A null line is skipped together with its line feed, so lines "A", null, "B" give
        // "A\nB\n" with no blank row between them.
        if (!line) continue;
        text += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
        text += "\n";
    }
    return text;
}

std::optional<std::string> UIBuffSkill::GetIcon()
{
    const auto icons = skill ? skill->Get<Data::SkillBehaviourIcons>() : nullptr;
    return icons ? icons->GetIcon() : std::nullopt;
}

} // namespace Cindral::Dungeon::UI
