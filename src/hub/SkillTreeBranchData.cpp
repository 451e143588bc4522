/*
 * Keeps the progress records of one branch and answers questions about them without looking at the
 * authored nodes.
 */
#include "hub/SkillTreeBranchData.h"

#include "hub/ProgressRecords.h"
#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeSkill.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Hub {

SkillTreeBranchData::SkillTreeBranchData() = default;
SkillTreeBranchData::~SkillTreeBranchData() = default;

std::shared_ptr<SkillTreeNodeData> SkillTreeBranchData::GetNodeData(int index)
{
    return ProgressRecordAt(data, index);
}

bool SkillTreeBranchData::IsFullUnlocked() const
{
    if (!data) return false;
    // A null entry counts as not bought: points 1, 1, 0 or a hole in the list both give false.
    return std::all_of(data->begin(), data->end(), [](const auto& record) { return record && record->pointSpent != 0; });
}

bool SkillTreeBranchData::HasSkillUnlocked() const
{
    if (!data) return false;
    return std::any_of(data->begin(), data->end(), [](const auto& record) { return record && record->pointSpent >= 1; });
}

bool SkillTreeBranchData::HasSkillNode(const SkillTreeNodeSkill& node) const
{
    // Without the test on node.data, an unbound node would match a null entry in the list.
    if (!data || !node.data) return false;
    // Compares pointers, not contents, so another record with equal points does not match.
    return std::find(data->begin(), data->end(), node.data) != data->end();
}

void SkillTreeBranchData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

} // namespace Cindral::Hub
