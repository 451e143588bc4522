#include "hub/SkillTreeData.h"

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
    if (!data) data.emplace();
    if (index < 0) return std::make_shared<SkillTreeBranchData>();
    const auto at = static_cast<std::size_t>(index);
    while (data->size() <= at) data->push_back(std::make_shared<SkillTreeBranchData>());
    // An empty entry of a damaged file becomes a branch not started, in place.
    auto& record = (*data)[at];
    if (!record) record = std::make_shared<SkillTreeBranchData>();
    return record;
}

bool SkillTreeData::CanBeUnlocked(const SkillTreeNode& node) const
{
    if (CampaignDiscipline() != 1) return true;
    const bool anyBought = data && std::any_of(data->begin(), data->end(), [](const auto& branch) {
        return branch && branch->HasSkillUnlocked();
    });
    if (!anyBought) return true;
    const SkillTreeBranch* branch = node.GetSkillBranch();
    return branch && branch->data && branch->data->HasSkillUnlocked();
}

int SkillTreeData::GetNbFullUnlockedBranches() const
{
    if (!data) return 0;
    return static_cast<int>(
        std::count_if(data->begin(), data->end(), [](const auto& branch) { return branch && branch->IsFullUnlocked(); }));
}

void SkillTreeData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

} // namespace Cindral::Hub
