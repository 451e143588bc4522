#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Hub {

class SkillTreeNodeData;
class SkillTreeNodeSkill;

// A commander's progress on one skill-tree branch: one record per node, matched by index, so
// the content keeps its node order between versions. The list may be shorter than the branch
// (missing records are made on demand) and is never trimmed.
class SkillTreeBranchData : public Brasswick::Engine::Serializable {
public:
    SkillTreeBranchData();
    ~SkillTreeBranchData() override;

    // Unset until a record is first asked for.
    std::optional<std::vector<std::shared_ptr<SkillTreeNodeData>>> data;

    // Record `index`, appending fresh records up to it (the list is made when missing). A
    // negative index gives a fresh record that is not stored.
    std::shared_ptr<SkillTreeNodeData> GetNodeData(int index);
    // False without a list; otherwise whether every record is bought (an empty list is full).
    bool IsFullUnlocked() const;
    // Some record is bought.
    bool HasSkillUnlocked() const;
    // The node's very record is one of this list's.
    bool HasSkillNode(const SkillTreeNodeSkill& node) const;

    // "data".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
