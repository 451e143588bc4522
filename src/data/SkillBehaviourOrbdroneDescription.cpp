/*
 * Assembles the drone skill's description from the owner's tagged skills. InitializeKind builds
 * the list and DidLoadKind runs it again, because skills loaded after this one would be missing
 * from the first pass. If no owner or skill container can be reached, the list stays empty.
 */
#include "data/SkillBehaviourOrbdroneDescription.h"

#include "data/ISkill.h"
#include "data/ISkillable.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillI2LocItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {

namespace {

// The description lines of the owner's skill with that tag (enabled, disabled or neither).
void AppendLinesOf(SkillContainer& skills, SkillBehaviourTag::TAG tag, SkillBehaviourDescription::Items& into,
                   bool* found = nullptr)
{
    const std::shared_ptr<ISkill> skill = skills.GetInAllSkill(tag);
    // Reports the skill, not its lines: an extract skill without a description still suppresses
    // the default line.
    if (found) *found = skill != nullptr;
    if (!skill) return;
    if (const auto description = skill->Get<SkillBehaviourDescription>()) {
        // Taken as a copy of the list, since inserting a vector's own range into itself is
        // undefined if the tagged skill's description is `into`. The line objects stay shared.
        const SkillBehaviourDescription::Items lines = description->GetDescription();
        into.insert(into.end(), lines.begin(), lines.end());
    }
}

} // namespace

SkillBehaviourOrbdroneDescription::SkillBehaviourOrbdroneDescription() = default;
SkillBehaviourOrbdroneDescription::~SkillBehaviourOrbdroneDescription() = default;

void SkillBehaviourOrbdroneDescription::InitializeKind()
{
    // Cleared first so that a second run replaces the lines instead of doubling them.
    skillDescriptions.clear();
    SkillBehaviourDescription::InitializeKind();
    ISkill* skill = GetSkill();
    ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    SkillContainer* skills = owner ? owner->FindSkills() : nullptr;
    if (!skills) return;

    using TAG = SkillBehaviourTag::TAG;
    bool extract = false;
    AppendLinesOf(*skills, TAG::ORBDRONE_EXTRACT, skillDescriptions, &extract);
    if (!extract) {
        skillDescriptions.push_back(std::make_shared<Attacks::SkillI2LocItem>(
            "Skill/OrbdroneBaseExtract",
            std::vector<Brasswick::Localization::I2LocParamValue>{{"COGNITION", "1"}}));
    }
    skillDescriptions.push_back(std::make_shared<Attacks::SkillI2LocItem>(
        "Skill/OrbdroneBaseScan", std::vector<Brasswick::Localization::I2LocParamValue>{}));
    // This order is the display order, not that of the tag numbers; a tag the owner lacks adds
    // nothing.
    for (const TAG tag : {TAG::ORBDRONE_VEXIL_DAMAGE, TAG::ORBDRONE_REPAIR, TAG::ORBDRONE_FORGEWRIGHT_BUFF,
                          TAG::ORBDRONE_TROOP_BUFF}) {
        AppendLinesOf(*skills, tag, skillDescriptions);
    }
}

void SkillBehaviourOrbdroneDescription::DidLoadKind()
{
    InitializeKind();
}

} // namespace Cindral::Dungeon::Data
