#include "hub/SkillTreeBranchData.h"

#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeSkill.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Hub {

SkillTreeBranchData::SkillTreeBranchData() = default;
SkillTreeBranchData::~SkillTreeBranchData() = default;

std::shared_ptr<SkillTreeNodeData> SkillTreeBranchData::GetNodeData(int index)
{
    if (!data) data.emplace();
    if (index < 0) return std::make_shared<SkillTreeNodeData>();
    const auto at = static_cast<std::size_t>(index);
    while (data->size() <= at) data->push_back(std::make_shared<SkillTreeNodeData>());
    // An empty entry of a damaged file becomes a node not bought, in place.
    auto& record = (*data)[at];
    if (!record) record = std::make_shared<SkillTreeNodeData>();
    return record;
}

bool SkillTreeBranchData::IsFullUnlocked() const
{
    if (!data) return false;
    return std::all_of(data->begin(), data->end(), [](const auto& record) { return record && record->pointSpent != 0; });
}

bool SkillTreeBranchData::HasSkillUnlocked() const
{
    if (!data) return false;
    return std::any_of(data->begin(), data->end(), [](const auto& record) { return record && record->pointSpent >= 1; });
}

bool SkillTreeBranchData::HasSkillNode(const SkillTreeNodeSkill& node) const
{
    if (!data || !node.data) return false;
    return std::find(data->begin(), data->end(), node.data) != data->end();
}

void SkillTreeBranchData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

} // namespace Cindral::Hub
