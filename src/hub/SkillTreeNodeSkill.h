#pragma once

#include "hub/SkillTreeNode.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkillable;
class Skill;
class SkillInstance;
}

namespace Cindral::Hub {

// A node that grants its skill to the commander once bought.
class SkillTreeNodeSkill : public SkillTreeNode {
public:
    SkillTreeNodeSkill();
    ~SkillTreeNodeSkill() override;

    std::shared_ptr<Dungeon::Data::Skill> skill;
    // Built from `skill` at Initialize, only to show the skill with a commander's values.
    std::shared_ptr<Dungeon::Data::SkillInstance> skillInstance;

    // Binds as every node does, then builds `skillInstance` (cached behaviours, no item, the
    // empty entity as owner).
    void Initialize(SkillTree* tree, SkillTreeBranch* branch, std::shared_ptr<SkillTreeNodeData> record) override;

    const std::shared_ptr<Dungeon::Data::Skill>& GetSkillRef() const { return skill; }
    // `skillInstance` with that owner, so its texts read that commander's attributes.
    std::shared_ptr<Dungeon::Data::SkillInstance> GetSkillInstance(Dungeon::Data::ISkillable* owner);
    // Not bought yet and reachable.
    bool CanAddPoint() const;
    bool AddPoint();

    // "skill", which a content file must name.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
