/*
 * Builds the node views from a private copy of a skill tree asset. Start clones the asset, binds
 * the copy to the point data and calls Refresh; without a copy it warns and stops there. Refresh
 * reads the copy and not the asset, and can be called again after points change.
 */
#include "hub/UISkillTree.h"

#include "entities/EntityContent.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNode.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/UISkillTreeNodeEquipment.h"
#include "hub/UISkillTreeNodeSkill.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;

void UISkillTree::Start()
{
    const Brasswick::Engine::Serializer* serializer = Dungeon::Entities::EntityContent::GetSerializer();
    std::string error = "no tree asset";
    // The copy is initialised with point data below, which must not touch the asset that other
    // holders may share.
    tree = skillTree && serializer ? std::dynamic_pointer_cast<SkillTree>(skillTree->Clone(*serializer, &error)) : nullptr;
    if (!tree) {
        Brasswick::Engine::Log::Warning("[UISkillTree] '" + GetGameObject()->Name() + "': cannot copy the tree: " + error);
        return;
    }
    // Data set from outside before Start is kept; otherwise the tree begins with a fresh record of
    // its own.
    if (!data) data = std::make_shared<SkillTreeData>();
    tree->Initialize(data);
    Refresh();
}

void UISkillTree::Refresh()
{
    GameObject& self = *GetGameObject();
    // Goes from last to first, so the indexes still to visit hold even if Destroy removes the
    // child at once. The old views go even when there is no tree to rebuild from.
    for (std::size_t index = self.ChildCount(); index > 0; --index) GameObject::Destroy(self.GetChild(index - 1));
    if (!tree || tree->branches.empty() || !tree->branches.front()) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    for (const auto& node : tree->branches.front()->nodes) {
        if (!node) continue;
        // Any node that is not equipment is treated as a skill node.
        const bool equipment = dynamic_cast<SkillTreeNodeEquipment*>(node.get()) != nullptr;
        const std::string& path = equipment ? nodeEquipmentPrefab : nodeSkillPrefab;
        GameObject* made = path.empty() ? nullptr : app->Scenes().Instantiate(path, &self);
        if (!made) continue;
        if (equipment) {
            if (auto* view = made->GetComponent<UISkillTreeNodeEquipment>()) view->Setup(node);
        } else if (auto* view = made->GetComponent<UISkillTreeNodeSkill>()) {
            view->Setup(node);
        }
    }
}

void UISkillTree::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    skillTree = fields.GetAsset<SkillTree>("skillTree");
    nodeSkillPrefab = fields.GetString("nodeSkillPrefab", nodeSkillPrefab);
    nodeEquipmentPrefab = fields.GetString("nodeEquipmentPrefab", nodeEquipmentPrefab);
    // An empty path is allowed: nodes of that kind then get no view.
    if (!nodeSkillPrefab.empty()) fields.RequireTemplate("nodeSkillPrefab", nodeSkillPrefab);
    if (!nodeEquipmentPrefab.empty()) fields.RequireTemplate("nodeEquipmentPrefab", nodeEquipmentPrefab);
}

} // namespace Cindral::Hub
