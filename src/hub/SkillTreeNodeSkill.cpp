/*
 * Ties a skill to a node that takes one point, and keeps one instance of that skill for display.
 * Initialize binds the record first and then builds the instance, so GetSkillInstance returns null
 * before that or when no skill is set.
 */
#include "hub/SkillTreeNodeSkill.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/EntityEmpty.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

SkillTreeNodeSkill::SkillTreeNodeSkill() = default;
SkillTreeNodeSkill::~SkillTreeNodeSkill() = default;

void SkillTreeNodeSkill::Initialize(SkillTree* tree, SkillTreeBranch* branch, std::shared_ptr<SkillTreeNodeData> record)
{
    SkillTreeNode::Initialize(tree, branch, std::move(record));
    // Dropped before the skill check, so binding again without a skill leaves no earlier instance
    // behind.
    skillInstance.reset();
    if (!skill) return;
    skillInstance = std::make_shared<Dungeon::Data::SkillInstance>(skill, true);
    skillInstance->Initialize(nullptr, &EntityEmpty::blank);
}

std::shared_ptr<Dungeon::Data::SkillInstance> SkillTreeNodeSkill::GetSkillInstance(Dungeon::Data::ISkillable* owner)
{
    // The single instance is shared: asking with another owner also changes what earlier holders
    // of the pointer see.
    if (skillInstance) skillInstance->UpdateSkillable(owner);
    return skillInstance;
}

bool SkillTreeNodeSkill::CanAddPoint() const
{
    return GetSpentPoint() < 1 && unlocked;
}

bool SkillTreeNodeSkill::AddPoint()
{
    AddPointSpent();
    return true;
}

void SkillTreeNodeSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("skill", skill);
    // A node without its skill would be bought for nothing (a GUID that names no loaded skill
    // reads as none too).
    if (archive.IsReading() && archive.ReadsContentFile() && !skill) {
        archive.Fail("skill is missing or names no loaded skill");
    }
}

} // namespace Cindral::Hub
