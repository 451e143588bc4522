#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Hub {

class SkillTreeBranchData;
class SkillTreeNode;

// A commander's saved skill-tree progress: one record per branch, matched by index, made on
// demand and never trimmed. The only part of the tree a save holds.
class SkillTreeData : public Brasswick::Engine::Serializable {
public:
    SkillTreeData();
    ~SkillTreeData() override;

    // Unset until a record is first asked for.
    std::optional<std::vector<std::shared_ptr<SkillTreeBranchData>>> data;

    // Record `index`, appending fresh records up to it (the list is made when missing). A
    // negative index gives a fresh record that is not stored.
    std::shared_ptr<SkillTreeBranchData> GetBranchData(int index);
    // The campaign's discipline option: with one discipline only (1), anything while nothing is
    // bought, then only nodes of a branch where a point is spent; any other option, always.
    bool CanBeUnlocked(const SkillTreeNode& node) const;
    // Branch records that are full, of every branch (0 without a list).
    int GetNbFullUnlockedBranches() const;

    // "data".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
