/*
 * Keeps a commander's branch records and applies the campaign's discipline option to purchases.
 * The option is read from the current save at each question, while the records say which branches
 * have been started.
 */
#include "hub/SkillTreeData.h"

#include "hub/ProgressRecords.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeNode.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>

namespace Cindral::Hub {

namespace {

// The discipline option of the campaign being played; the default (free choice) outside one.
int CampaignDiscipline()
{
    Saves::SaveState* save = Saves::SaveManager::Get();
    if (!save || !save->dataStarhold || !save->dataStarhold->settings) return 0;
    return save->dataStarhold->settings->Discipline();
}

} // namespace

SkillTreeData::SkillTreeData() = default;
SkillTreeData::~SkillTreeData() = default;

std::shared_ptr<SkillTreeBranchData> SkillTreeData::GetBranchData(int index)
{
    return ProgressRecordAt(data, index);
}

bool SkillTreeData::CanBeUnlocked(const SkillTreeNode& node) const
{
    // Only option 1 restricts the choice; other values let any node through. The order of nodes
    // within a branch is not checked here.
    if (CampaignDiscipline() != 1) return true;
    const bool anyBought = data && std::any_of(data->begin(), data->end(), [](const auto& branch) {
        return branch && branch->HasSkillUnlocked();
    });
    // The first purchase may go to any branch. Once a node of branch 2 is bought, nodes of branch
    // 2 still pass and those of unstarted branches do not.
    if (!anyBought) return true;
    const SkillTreeBranch* branch = node.GetSkillBranch();
    // Uses the record bound to the node's own branch, so a node without a branch, or with an
    // unbound one, is refused.
    return branch && branch->data && branch->data->HasSkillUnlocked();
}

int SkillTreeData::GetNbFullUnlockedBranches() const
{
    if (!data) return 0;
    // A record whose list exists but is empty counts as full; a null entry or a record without a
    // list does not.
    return static_cast<int>(
        std::count_if(data->begin(), data->end(), [](const auto& branch) { return branch && branch->IsFullUnlocked(); }));
}

void SkillTreeData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

} // namespace Cindral::Hub
