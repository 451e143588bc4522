/*
 * Loads and saves a skill's name and description lines, and binds the lines to the run-time skill.
 * The binding uses GetSkill(), so it belongs in InitializeKind, not in Serialize.
 */
#include "data/SkillBehaviourDescription.h"

#include "data/LocalizableItems.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"

#include <any>

namespace Cindral::Dungeon::Data {

SkillBehaviourDescription::SkillBehaviourDescription() = default;
SkillBehaviourDescription::~SkillBehaviourDescription() = default;

void SkillBehaviourDescription::InitializeKind()
{
    LocalizableItems::Bind(skillDescriptions, GetSkill());
}

void SkillBehaviourDescription::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("skillName", skillName);
    LocalizableItems::Field(archive, "skillDescriptions", skillDescriptions);
}

} // namespace Cindral::Dungeon::Data
