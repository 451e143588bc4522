#pragma once

#include "framework/Delegates/Event.h"
#include "hub/SLOT.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class Skill;
}

namespace Cindral::Hub {

class Blueprint;
class SkillTreeBranchData;
class SkillTreeNode;

// One discipline of a skill tree: a chain of nodes bought in order, with the discipline's
// armour lists that its equipment nodes share.
class SkillTreeBranch : public Brasswick::Engine::Serializable {
public:
    using EquipmentMap = SkillTreeNodeEquipment::EquipmentMap;

    SkillTreeBranch();
    ~SkillTreeBranch() override;

    std::shared_ptr<SkillTreeBranchData> data;
    SkillTree::TYPE skillType = SkillTree::TYPE::FARWENDER;
    // Sprite names: the banner of the tree window; icon and background of the summaries.
    std::string branchImage;
    std::string branchCategoryImage;
    std::string branchCategoryBackground;
    // The discipline's armour pieces per body slot, in authored order.
    EquipmentMap branchEquipments;
    // In purchase order.
    std::vector<std::shared_ptr<SkillTreeNode>> nodes;
    // Localisation terms.
    std::string branchName;
    std::string branchDescription;
    // Raised after every refresh; the tree points it at its own StateUpdated.
    Brasswick::Delegates::Event<> OnUpdated;

    // Binds the record and every node to its record by index (equipment nodes also get the
    // armour map), points each node's OnValueChanged at Refresh, drops OnUpdated's listeners
    // and refreshes.
    void Initialize(SkillTree* tree, std::shared_ptr<SkillTreeBranchData> record);
    // Reachability and used slots of every node, each node's OnChanged, then OnUpdated.
    void Refresh();

    // Every discipline but the second content pack's, which needs it switched on.
    bool IsAvailable() const;
    bool IsFullUnlocked() const;
    // The skill of every bought skill node, in node order.
    std::vector<std::shared_ptr<Dungeon::Data::Skill>> GetUnlockedSkills() const;
    // Every equipment node's unlocked blueprints, in node order.
    std::vector<std::shared_ptr<Blueprint>> GetUnlockedEquipments() const;
    int TotalPointSpent() const;
    // The slot of every bought equipment node, in node order.
    std::vector<SLOT> GetUsedSlots() const;

    // The authored fields; a discipline, a slot key or a node that is not one fails the read.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
