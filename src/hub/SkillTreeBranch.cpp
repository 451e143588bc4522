/*
 * Runs one chain of nodes on top of its progress record. Initialize() binds nodes to records and
 * makes each node's value change call Refresh(), which works out again which nodes can be reached
 * and which slots are taken, then tells the tree through OnUpdated. Purchases are read back from
 * the nodes, except for the full test, which asks the record. Equipment nodes share this branch's
 * armour map and the list of used slots.
 */
#include "hub/SkillTreeBranch.h"

#include "hub/Blueprint.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeNode.h"
#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeSkill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

namespace {

// Whether the campaign being played has the second content pack on; off outside one.
bool CampaignSchismarDlc()
{
    Saves::SaveState* save = Saves::SaveManager::Get();
    // Any missing link on the way to the settings counts as the pack being off.
    if (!save || !save->dataStarhold || !save->dataStarhold->settings) return false;
    return save->dataStarhold->settings->SchismarDlc();
}

} // namespace

SkillTreeBranch::SkillTreeBranch() = default;
SkillTreeBranch::~SkillTreeBranch() = default;

void SkillTreeBranch::Initialize(SkillTree* tree, std::shared_ptr<SkillTreeBranchData> record)
{
    data = record ? std::move(record) : std::make_shared<SkillTreeBranchData>();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SkillTreeNode* node = nodes[i].get();
        // Asking for each index grows the record list to the length of the branch: 5 nodes with 2
        // saved records gain 3 fresh ones. IsFullUnlocked() relies on this, since it looks at
        // records and not at nodes.
        node->Initialize(tree, this, data->GetNodeData(static_cast<int>(i)));
        // The node gets the map's address, not a copy, so it must not use it after this branch is
        // gone.
        if (auto* equipment = dynamic_cast<SkillTreeNodeEquipment*>(node)) equipment->equipments = &branchEquipments;
        node->SetOnValueChanged(Brasswick::Delegates::Delegate<>(this, &SkillTreeBranch::Refresh));
    }
    // Cleared before the refresh so that listeners of an earlier binding are not called for the
    // new one.
    OnUpdated.Clear();
    Refresh();
}

void SkillTreeBranch::Refresh()
{
    // Gathered once before the loop, so the equipment nodes all see the same list; a bought node
    // finds its own slot in it too.
    const std::vector<SLOT> used = GetUsedSlots();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SkillTreeNode& node = *nodes[i];
        // The first node is open from the start, a later one once its predecessor has points:
        // points 1, 0, 0 give open, open, closed.
        node.unlocked = i == 0 || nodes[i - 1]->GetSpentPoint() > 0;
        if (auto* equipment = dynamic_cast<SkillTreeNodeEquipment*>(&node)) equipment->usedSlots = used;
        // Runs inside the loop, when the nodes further on still hold their previous flags. Code
        // that needs the whole branch up to date should listen to OnUpdated, raised after the
        // loop.
        node.UpdateState();
    }
    OnUpdated.Invoke();
}

bool SkillTreeBranch::IsAvailable() const
{
    // The campaign is consulted only for KYRATHI; other disciplines pass without a save.
    return skillType != SkillTree::TYPE::KYRATHI || CampaignSchismarDlc();
}

bool SkillTreeBranch::IsFullUnlocked() const
{
    // Judged by the records, so one left over from a longer branch and not bought keeps the branch
    // from being full. A branch not yet bound is not full.
    return data && data->IsFullUnlocked();
}

std::vector<std::shared_ptr<Dungeon::Data::Skill>> SkillTreeBranch::GetUnlockedSkills() const
{
    std::vector<std::shared_ptr<Dungeon::Data::Skill>> skills;
    for (const auto& node : nodes) {
        const auto* skillNode = dynamic_cast<const SkillTreeNodeSkill*>(node.get());
        if (skillNode && skillNode->GetSpentPoint() > 0) skills.push_back(skillNode->skill);
    }
    return skills;
}

std::vector<std::shared_ptr<Blueprint>> SkillTreeBranch::GetUnlockedEquipments() const
{
    std::vector<std::shared_ptr<Blueprint>> blueprints;
    for (const auto& node : nodes) {
        if (const auto* equipment = dynamic_cast<const SkillTreeNodeEquipment*>(node.get())) {
            // No test for spent points here: the node itself decides which blueprints it gives.
            const auto unlocked = equipment->GetUnlockedEquipments();
            blueprints.insert(blueprints.end(), unlocked.begin(), unlocked.end());
        }
    }
    return blueprints;
}

int SkillTreeBranch::TotalPointSpent() const
{
    int total = 0;
    for (const auto& node : nodes) total += node->GetSpentPoint();
    return total;
}

std::vector<SLOT> SkillTreeBranch::GetUsedSlots() const
{
    std::vector<SLOT> slots;
    for (const auto& node : nodes) {
        const auto* equipment = dynamic_cast<const SkillTreeNodeEquipment*>(node.get());
        // Duplicates are kept: two bought nodes with the same chosen slot list it twice.
        if (equipment && equipment->GetSpentPoint() > 0) slots.push_back(equipment->GetChosenSlot());
    }
    return slots;
}

void SkillTreeBranch::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("skillType", skillType);
    // The check relies on FARWENDER and KYRATHI being the lowest and highest values; a discipline
    // added outside them would be refused on reading.
    if (archive.IsReading() && (skillType < SkillTree::TYPE::FARWENDER || skillType > SkillTree::TYPE::KYRATHI)) {
        archive.Fail("skillType is not a discipline");
    }
    archive.Field("branchImage", branchImage);
    archive.Field("branchCategoryImage", branchCategoryImage);
    archive.Field("branchCategoryBackground", branchCategoryBackground);
    archive.Field("branchEquipments", branchEquipments);
    if (archive.IsReading()) {
        for (const auto& [slot, list] : branchEquipments) {
            // Accepted keys run from 0 to 13, so a key of 14 fails the read.
            if (!IsValidSlot(slot)) archive.Fail("branchEquipments has a key that is not an equipment slot");
        }
    }
    archive.Field("nodes", nodes);
    if (archive.IsReading()) {
        // Progress is matched to nodes by index: a hole would shift every record after it.
        for (const auto& node : nodes) {
            if (!node) archive.Fail("nodes holds an empty entry");
        }
    }
    archive.Field("branchName", branchName);
    archive.Field("branchDescription", branchDescription);
}

} // namespace Cindral::Hub
