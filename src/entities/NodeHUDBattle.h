#pragma once

#include "entities/NodeHUD.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"

namespace Cindral::Dungeon::Entities {

// The node HUD of the battle view: a room item, so the battle room wakes and puts to sleep the
// elements that are room items themselves.
class NodeHUDBattle : public NodeHUD, public Battle::IRoomItem, public Battle::IGroupRoomItemSearchable {
public:
    // Then into the registry's room items.
    void Prepare() override;
    // The battle view's main camera, or null outside a battle view.
    Brasswick::Engine::Camera* GetCamera() const override;
    Cindral::Dungeon::UI::UIHudContainer* GetContainer() const override;

    // Each to the world elements that are room items, then to the interface ones.
    void BeforeActivate() override;
    void Activate() override;
    void Deactivate() override;

private:
    void Forward(void (Battle::IRoomItem::*call)());
};

} // namespace Cindral::Dungeon::Entities
