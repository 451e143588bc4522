/*
 * Ties a tree of branches to one progress record and passes branch changes on to the tree's own
 * listeners. Initialize() does the binding: branch i gets record i and reports to StateUpdated(),
 * so a change travels from node to branch to tree. The queries then walk the branches, some
 * limited to those the campaign offers, others over the whole list. Serialize() handles the
 * authored branches, not the progress.
 */
#include "hub/SkillTree.h"

#include "entities/LiveSequence.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Blueprint.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNode.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"

namespace Cindral::Hub {

SkillTree::SkillTree() = default;
SkillTree::~SkillTree() = default;

void SkillTree::Initialize(std::shared_ptr<SkillTreeData> record)
{
    OnUpdated.Clear();
    data = std::move(record);
    // GetData() puts an empty record in place when a null one was passed, so the reference is
    // valid either way.
    SkillTreeData& progress = *GetData();
    for (std::size_t i = 0; i < branches.size(); ++i) {
        SkillTreeBranch& branch = *branches[i];
        branch.Initialize(this, progress.GetBranchData(static_cast<int>(i)));
        // The listener is attached only after the branch has been initialised, because that call
        // clears OnUpdated and then refreshes. Binding therefore does not raise the tree's own
        // event.
        branch.OnUpdated.Clear();
        branch.OnUpdated.Add(Brasswick::Delegates::Delegate<>(this, &SkillTree::StateUpdated));
    }
}

const std::shared_ptr<SkillTreeData>& SkillTree::GetData()
{
    if (!data) data = std::make_shared<SkillTreeData>();
    return data;
}

void SkillTree::Close()
{
    // Removes whatever listens to the branches, not just this tree. Nodes still refresh their
    // branch afterwards, but the tree's OnUpdated stays silent until Initialize() runs again.
    for (const auto& branch : branches) branch->OnUpdated.Clear();
}

Dungeon::Entities::LiveSequence<std::shared_ptr<SkillTreeBranch>> SkillTree::GetAvailableBranches() const
{
    // The lambda holds a bare pointer to this tree, so the sequence must not be used after the
    // tree is gone.
    return Dungeon::Entities::LiveSequence<std::shared_ptr<SkillTreeBranch>>([this] {
        std::vector<std::shared_ptr<SkillTreeBranch>> available;
        for (const auto& branch : branches) {
            if (branch->IsAvailable()) available.push_back(branch);
        }
        return available;
    });
}

bool SkillTree::IsFullUnlocked() const
{
    for (const auto& branch : branches) {
        if (branch->IsAvailable() && !branch->IsFullUnlocked()) return false;
    }
    return true;
}

std::shared_ptr<SkillTreeNode> SkillTree::GetRandomSkillTreeNodeToUnlock() const
{
    if (IsFullUnlocked()) return nullptr;
    // A fixed copy is taken because the live sequence is rebuilt at each pass and would not keep
    // the shuffled order.
    std::vector<std::shared_ptr<SkillTreeBranch>> candidates = GetAvailableBranches().ToList();
    Brasswick::Utils::ListExtensions::Shuffle(candidates);
    for (const auto& branch : candidates) {
        if (branch->IsFullUnlocked()) continue;
        for (const auto& node : branch->nodes) {
            // Nodes are bought in order, so the first one without points is the next in the chain:
            // with points 1, 1, 0, 0 it is the third.
            if (node->GetSpentPoint() == 0) return node;
        }
        // A record kept from a longer branch of an older content is not full though every
        // node left is bought: look further.
    }
    return nullptr;
}

std::vector<std::shared_ptr<Dungeon::Data::Skill>> SkillTree::GetUnlockedSkills() const
{
    std::vector<std::shared_ptr<Dungeon::Data::Skill>> skills;
    for (const auto& branch : branches) {
        const auto unlocked = branch->GetUnlockedSkills();
        skills.insert(skills.end(), unlocked.begin(), unlocked.end());
    }
    return skills;
}

std::vector<std::shared_ptr<Blueprint>> SkillTree::GetUnlockedEquipments() const
{
    std::vector<std::shared_ptr<Blueprint>> blueprints;
    for (const auto& branch : branches) {
        const auto unlocked = branch->GetUnlockedEquipments();
        blueprints.insert(blueprints.end(), unlocked.begin(), unlocked.end());
    }
    return blueprints;
}

int SkillTree::TotalPointSpent() const
{
    // Slot points count like node points: 2 slot points and branches with 3 and 1 give 6.
    int total = slotPoints;
    for (const auto& branch : branches) total += branch->TotalPointSpent();
    return total;
}

bool SkillTree::AddSlotPoint()
{
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    // Without a loaded configuration the limit is the default value of a freshly made one.
    const int maximum = config ? config->maxAugmentCapacity : Boot::GameplayConfig().maxAugmentCapacity;
    if (slotPoints >= maximum) return false;
    ++slotPoints;
    return true;
}

void SkillTree::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("branches", branches);
    if (archive.IsReading()) {
        // Progress is matched to branches by index: a hole would shift every record after it.
        for (const auto& branch : branches) {
            // The other methods dereference branches without a null test, so they depend on this
            // check.
            if (!branch) archive.Fail("branches holds an empty entry");
        }
    }
}

} // namespace Cindral::Hub
