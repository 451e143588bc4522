/*
 * Holds only a unit's node and name, and reads everything else from the node again at each call.
 * The name is copied up front so that it can still be used once the unit is gone. AwaitsInterface
 * lets a caller tell a bar that is still to come from one that is absent.
 */
#include "timelines/UnitLifeBar.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

UnitLifeBar::UnitLifeBar(Entities::INodeDestroyable* unit) : name(Config::NodeName::Of(unit))
{
    // A null unit, or one that is not an INode, leaves the handle empty; the lookups then give
    // null and AwaitsInterface gives false.
    if (auto* grid = dynamic_cast<Entities::INode*>(unit)) node = grid->Get();
}

Entities::INodeDestroyable* UnitLifeBar::Unit() const
{
    Entities::Node* live = node.Get();
    return live && live->GetGameObject() ? live->GetGameObject()->GetComponent<Entities::INodeDestroyable>() : nullptr;
}

bool UnitLifeBar::AwaitsInterface() const
{
    Entities::Node* live = node.Get();
    Entities::NodeHUD* hud = live ? live->GetHud() : nullptr;
    // All three must hold: a HUD without an interface template is not waiting for anything.
    return hud && !hud->templateHudInUi.empty() && !hud->uiHud;
}

UI::HUDEntityLife* UnitLifeBar::Get() const
{
    Entities::Node* live = node.Get();
    if (!live) return nullptr;
    Entities::NodeHUD* hud = live->GetHud();
    if (!hud) {
        Brasswick::Engine::Log::Warning("[HUD] '" + live->GetGameObject()->Name() + "' has no node HUD: its life bar is not shown");
        return nullptr;
    }
    return hud->GetHud<UI::HUDEntityLife>();
}

} // namespace Cindral::Dungeon::Timelines
