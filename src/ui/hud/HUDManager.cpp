/*
 * Publishes the world HUD node and keeps the list of screen anchors made for it. Prepare fills
 * that list from the template paths loaded by LoadFields, and Deactivate empties it again. The
 * node sits in a file-level weak handle that outlives any one manager, so callers of HUDWorld must
 * expect null.
 */
#include "ui/hud/HUDManager.h"

#include "entities/NodeHUD.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "ui/hud/HUDElement.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

namespace {

// Weak: the node goes with its scene and reads as none after.
Brasswick::Engine::ObjectRef<Entities::NodeHUD> hudWorld;

} // namespace

Entities::NodeHUD* HUDManager::HUDWorld()
{
    return hudWorld.Get();
}

void HUDManager::HUDWorld(Entities::NodeHUD* value)
{
    hudWorld = value;
}

void HUDManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without the field the current list stays; empty paths in it are passed over here and in
    // Prepare.
    if (fields.Has("uiHuds")) uiHuds = fields.GetStringList("uiHuds");
    for (const std::string& path : uiHuds) {
        if (!path.empty()) fields.RequireTemplate("uiHuds", path);
    }
}

void HUDManager::Prepare()
{
    Entities::NodeHUD* node = GetGameObject()->GetComponent<Entities::NodeHUD>();
    // Published before the camera check, so the node and the manager can be reached even when
    // nothing gets anchored. An object without a node HUD publishes null.
    HUDWorld(node);
    Dungeon::Battle::BattleManager::hudManager = this;
    Brasswick::Engine::Camera* camera = node ? node->GetCamera() : nullptr;
    if (!camera) return;
    for (const std::string& path : uiHuds) {
        if (path.empty()) continue;
        // The world-level anchors stand at the world origin.
        UIHud* anchor = UIManager::AddHud(node->GetContainer(), path, glm::vec3(0.0f), camera);
        if (!anchor) continue;
        // Recorded before the element check, so an anchor whose template has no HUDElement is
        // still removed by Deactivate.
        uiHudAnchors.emplace_back(anchor);
        if (auto* element = anchor->GetGameObject()->GetComponent<HUDElement>()) {
            node->AddUiHud(element);
        } else {
            Brasswick::Engine::Log::Warning("HUDManager \"" + GetGameObject()->Name() + "\": anchored template '" + path +
                                            "' has no HUDElement on its root");
        }
    }
}

void HUDManager::Initialize()
{
    Config::Search::IRoomItems.Add(this);
}

void HUDManager::Deactivate()
{
    // The node may already be gone; the anchors are then removed with a null container and the
    // final Clear is skipped.
    Entities::NodeHUD* node = HUDWorld();
    UIHudContainer* container = node ? node->GetContainer() : nullptr;
    for (const auto& held : uiHudAnchors) {
        if (UIHud* anchor = held.Get()) UIManager::RemoveHud(container, anchor->GetGameObject());
    }
    // Emptied so that a second Deactivate finds no anchors to remove.
    uiHudAnchors.clear();
    if (node) node->Clear();
}

void HUDManager::OnDestroy()
{
    Config::Search::IRoomItems.Remove(this);
    // If another manager has run Prepare since, the pointer is already its own and must stay.
    if (Dungeon::Battle::BattleManager::hudManager == this) Dungeon::Battle::BattleManager::hudManager = nullptr;
}

} // namespace Cindral::Dungeon::UI
