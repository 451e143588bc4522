/*
 * Prepares and stores what a skill's info panel shows. Serialize fills the settings, description
 * lines and stat rows; InitializeKind then ties the lines and rows to the run-time skill.
 */
#include "data/SkillBehaviourInfoDisplay.h"

#include "data/LocalizableItems.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "data/SkillStat.h"
#include "ui/IUISkillInfo.h"

#include <any>

namespace Cindral::Dungeon::Data {

SkillBehaviourInfoDisplay::SkillBehaviourInfoDisplay() = default;
SkillBehaviourInfoDisplay::~SkillBehaviourInfoDisplay() = default;

void SkillBehaviourInfoDisplay::InitializeKind()
{
    LocalizableItems::Bind(skillDescriptions, GetSkill());
    for (const auto& stat : stats) {
        // A null row is skipped, so one empty entry does not stop the rows after it from being
        // bound.
        if (stat) stat->Initialize(GetSkill());
    }
}

bool SkillBehaviourInfoDisplay::HasUiSkillInfo(const Brasswick::Engine::GameObject* panel) const
{
    // A null panel answers false, the same as a panel without the component.
    return panel && panel->GetComponent<UI::IUISkillInfo>() != nullptr;
}

void SkillBehaviourInfoDisplay::Serialize(Brasswick::Engine::Archive& archive)
{
    // Goes through the path check instead of a plain Field, because the value must name something
    // under the content folder.
    Saves::SaveChecks::ContentPath(archive, "customSkillInfo", customSkillInfo);
    archive.Field("displayUse", displayUse);
    archive.Field("useSkillDescription", useSkillDescription);
    archive.Field("notUseInMeta", notUseInMeta);
    LocalizableItems::Field(archive, "skillDescriptions", skillDescriptions);
    Saves::SaveChecks::Items(archive, "stats", stats);
}

} // namespace Cindral::Dungeon::Data
