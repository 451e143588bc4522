/*
 * Supplies the node HUD with the battle view's camera and container, and relays the room's wake
 * and sleep calls to its elements. The three relays differ only in the member function they hand
 * to Forward, which does the walking.
 */
#include "entities/NodeHUDBattle.h"

#include "framework/rendering/Engine3D.h"
#include "helpers/Search.h"
#include "tasks/battle/BattleManager.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Entities {

void NodeHUDBattle::Prepare()
{
    NodeHUD::Prepare();
    Config::Search::IRoomItems.Add(this);
}

Brasswick::Engine::Camera* NodeHUDBattle::GetCamera() const
{
    const Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->MainCamera() : nullptr;
}

Cindral::Dungeon::UI::UIHudContainer* NodeHUDBattle::GetContainer() const
{
    return Cindral::Dungeon::UI::UIManager::containerHudBattle.Get();
}

// The cast gives null for an empty reference or an element that is no room item, so both are
// skipped.
void NodeHUDBattle::Forward(void (Battle::IRoomItem::*call)())
{
    for (const auto* list : {&hudElements, &uiHudElements}) {
        for (const auto& held : *list) {
            if (auto* item = dynamic_cast<Battle::IRoomItem*>(held.Get())) (item->*call)();
        }
    }
}

void NodeHUDBattle::BeforeActivate()
{
    Forward(&Battle::IRoomItem::BeforeActivate);
}

void NodeHUDBattle::Activate()
{
    Forward(&Battle::IRoomItem::Activate);
}

void NodeHUDBattle::Deactivate()
{
    Forward(&Battle::IRoomItem::Deactivate);
}

} // namespace Cindral::Dungeon::Entities
