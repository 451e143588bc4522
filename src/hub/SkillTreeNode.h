#pragma once

#include "framework/Delegates/Event.h"
#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Hub {

class SkillTree;
class SkillTreeBranch;
class SkillTreeNodeData;

// One node of a skill-tree branch, bought after the node before it. The two kinds grant a
// skill or one armour slot of the branch; the progress is the bound record.
class SkillTreeNode : public Brasswick::Engine::Serializable {
public:
    SkillTreeNode();
    ~SkillTreeNode() override;

    // Back link, set by Initialize.
    SkillTreeBranch* skillTreeBranch = nullptr;
    std::shared_ptr<SkillTreeNodeData> data;
    // The branch's Refresh, raised after a point is spent.
    Brasswick::Delegates::Event<> OnValueChanged;
    // For presentation listeners; raised on every branch refresh.
    Brasswick::Delegates::Event<> OnChanged;
    // Reachable: the first node, or the node before it is bought. Set by the branch.
    bool unlocked = false;

    // Binds the branch and the record; drops the presentation listeners.
    virtual void Initialize(SkillTree* tree, SkillTreeBranch* branch, std::shared_ptr<SkillTreeNodeData> record);

    int GetSpentPoint() const;
    const std::shared_ptr<SkillTreeNodeData>& GetData() const { return data; }
    SkillTreeBranch* GetSkillBranch() const { return skillTreeBranch; }
    // One more point, then OnValueChanged.
    void AddPointSpent();
    void Listen(Brasswick::Delegates::Delegate<> action) { OnChanged.Add(std::move(action)); }
    void UpdateState() { OnChanged.Invoke(); }
    // Replaces whatever handled OnValueChanged.
    void SetOnValueChanged(Brasswick::Delegates::Delegate<> action);
};

} // namespace Cindral::Hub
