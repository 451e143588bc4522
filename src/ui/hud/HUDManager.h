#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeHUD;
}

namespace Cindral::Dungeon::UI {

class UIHud;

// The battle scene's world HUD manager. Its object's node HUD is the world-level HUD node, the
// one that holds whatever is not over a unit (cursor, lines, shapes, grid highlights); the
// manager publishes it, anchors the screen-space templates of that node and takes them down
// when the battle is left. Content field "uiHuds": template paths anchored on screen for the
// world HUD node.
class HUDManager : public Brasswick::Engine::Component,
                   public Brasswick::Triggers::IPreparable,
                   public Brasswick::Triggers::IInitializable,
                   public Battle::IGroupRoomItemSearchable,
                   public Battle::IRoomItem {
public:
    std::vector<std::string> uiHuds;
    // Every anchor Prepare made, in order; all are taken down by Deactivate.
    std::vector<Brasswick::Engine::ObjectRef<UIHud>> uiHudAnchors;

    // The world HUD node; null once its object is gone.
    static Entities::NodeHUD* HUDWorld();
    static void HUDWorld(Entities::NodeHUD* value);

    // Publishes the node HUD of its object as the world HUD node and itself as the battle's HUD
    // manager, then anchors each uiHuds template at the world origin through the node's camera
    // and hands the anchored element to the node. Without a camera nothing is anchored.
    void Prepare() override;
    // Into the registry's room items; out again when destroyed.
    void Initialize() override;
    void BeforeActivate() override {}
    void Activate() override {}
    // Takes every anchor down, then clears the world HUD node.
    void Deactivate() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
