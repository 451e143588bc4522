#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Exploration {

class NodeDungeonPointerData;

// The map marker of a squad unit or an enemy figure on the exploration map. Its record holds
// only its grid position; the marker templates (model, HUD) are content of the mission UI.
class NodeDungeonPointer : public Brasswick::Engine::Component,
                           public Brasswick::Triggers::IPreparable,
                           public Brasswick::Triggers::IInitializable {
public:
    // Set for the whole walk of the squad's markers between rooms; rooms can be neither hovered
    // nor selected while it is. The mission's clean resets it.
    static inline bool isMoving = false;

    NodeDungeonPointer();
    ~NodeDungeonPointer() override;

    std::shared_ptr<NodeDungeonPointerData> data;
    // The unit the marker stands for; set when the marker is added to the map.
    Entities::INodeControllable* nodeControllable = nullptr;

    void Prepare() override {}
    // Runs the record's Init.
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Exploration
