/*
 * Keeps a node's progress in its saved record rather than in the node: an unbound node reads as 0
 * points and ignores spending, and a point raises the change event only once it is counted.
 */
#include "hub/SkillTreeNode.h"

#include "hub/SkillTreeNodeData.h"

namespace Cindral::Hub {

SkillTreeNode::SkillTreeNode() = default;
SkillTreeNode::~SkillTreeNode() = default;

void SkillTreeNode::Initialize(SkillTree* /*tree*/, SkillTreeBranch* branch, std::shared_ptr<SkillTreeNodeData> record)
{
    skillTreeBranch = branch;
    data = std::move(record);
    OnChanged.Clear();
}

int SkillTreeNode::GetSpentPoint() const
{
    return data ? data->pointSpent : 0;
}

void SkillTreeNode::AddPointSpent()
{
    if (!data) return;
    ++data->pointSpent;
    OnValueChanged.Invoke();
}

void SkillTreeNode::SetOnValueChanged(Brasswick::Delegates::Delegate<> action)
{
    // Clearing first keeps a single handler, so setting it again does not multiply the refreshes
    // per point.
    OnValueChanged.Clear();
    OnValueChanged.Add(std::move(action));
}

} // namespace Cindral::Hub
