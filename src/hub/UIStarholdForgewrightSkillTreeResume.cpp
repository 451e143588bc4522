/*
 * Builds the skill summary as a container of discipline blocks, using the Clear and Push it
 * inherits. Populate empties the list, then makes one block under its own object for each branch
 * with an unlocked skill, hands it the scrollbar, lets it fill itself and pushes it.
 * HasUnlockedSkills applies the same branch test without building anything, and Populate uses it
 * to decide whether a missing template is worth a warning.
 */
#include "hub/UIStarholdForgewrightSkillTreeResume.h"

#include "hub/ForgewrightData.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/UIStarholdForgewrightSkillTreeBranchResume.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Scrollbar.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

Brasswick::Engine::Scrollbar* UIStarholdForgewrightSkillTreeResume::Scrollbar() const
{
    // The list's own children are its blocks: the scrollbar sits beside it, below an ancestor.
    if (scrollbar.empty()) return nullptr;
    // Starts at the parent and climbs: if the parent has no scrollbar at the path but the
    // grandparent has, the grandparent's is returned.
    for (const GameObject* at = GetGameObject()->Parent(); at; at = at->Parent()) {
        if (auto* found = ChildPath::Find<Brasswick::Engine::Scrollbar>(*at, scrollbar)) return found;
    }
    return nullptr;
}

void UIStarholdForgewrightSkillTreeResume::Populate(const std::shared_ptr<ForgewrightData>& forgewright)
{
    Clear();
    const auto tree = forgewright ? forgewright->GetSkillTree() : nullptr;
    if (!tree) return;
    // Warns only when there is a skill to show. Otherwise the loop below skips every branch, and
    // the empty path never reaches Instantiate.
    if (branchPrefab.empty() && HasUnlockedSkills(forgewright)) {
        const auto* scene = GetGameObject()->GetScene();
        Brasswick::Engine::Log::Warning("[UIStarholdForgewrightSkillTreeResume] scene '" + (scene ? scene->Name() : std::string())
                                        + "', object '" + GetGameObject()->Name()
                                        + "': branchPrefab is not set; the summary stays empty");
        return;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    for (const auto& branch : tree->branches) {
        if (!branch || branch->GetUnlockedSkills().empty()) continue;
        GameObject* made = app->Scenes().Instantiate(branchPrefab, GetGameObject());
        auto* block = made ? made->GetComponent<UIStarholdForgewrightSkillTreeBranchResume>() : nullptr;
        if (!block) {
            Brasswick::Engine::Log::Warning("[UIStarholdForgewrightSkillTreeResume] '" + GetGameObject()->Name()
                                            + "': branchPrefab '" + branchPrefab
                                            + "' gives no discipline block; the summary stays empty");
            // The object was not yet pushed to the list, so it is destroyed here. The remaining
            // branches would use the same template, hence the stop.
            if (made) GameObject::Destroy(made);
            return;
        }
        // Must come before the block's Populate, which copies the reference into its buttons.
        block->scrollbar = Brasswick::Engine::ObjectRef<Brasswick::Engine::Scrollbar>(Scrollbar());
        block->Populate(*branch);
        Push(made->GetTransform());
    }
}

bool UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(const std::shared_ptr<ForgewrightData>& forgewright)
{
    const auto tree = forgewright ? forgewright->GetSkillTree() : nullptr;
    if (!tree) return false;
    for (const auto& branch : tree->branches) {
        // Has to stay the same test as in the loop of Populate, or the warning there would no
        // longer match what would be shown.
        if (branch && !branch->GetUnlockedSkills().empty()) return true;
    }
    return false;
}

void UIStarholdForgewrightSkillTreeResume::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    branchPrefab = fields.GetString("branchPrefab", branchPrefab);
    scrollbar = fields.GetString("scrollbar", scrollbar);
    if (!branchPrefab.empty()) fields.RequireTemplate("branchPrefab", branchPrefab);
}

} // namespace Cindral::Hub
