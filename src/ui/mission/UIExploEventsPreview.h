#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

class UIExploEventPreview;

// The small previews of the current room's events on the exploration screen: one clickable tile
// per event node, made from the "prefabEventPreview" template on the node's first Show and then
// only shown again, hidden or switched. A registered mission screen, found through
// UIManager::GetUI. A template that gives no tile is a warning naming the screen and template.
class UIExploEventsPreview : public Brasswick::Engine::Component, public IUIElement {
public:
    // Hides the screen and destroys every tile.
    void Initialize() override;
    // Deactivates the whole screen; the tiles stay.
    void Hide() override;

    // Activates the screen and shows the node's tile, made first when the node has none.
    void Show(Entities::INodeDungeonEvent* node);
    // Deactivates the node's tile; the other tiles stay.
    void Hide(Entities::INodeDungeonEvent* node);
    // The node's tile stays as it is on screen; only whether it can be clicked changes.
    void Interactable(Entities::INodeDungeonEvent* node, bool interactable);
    void RemoveAll();

    // The node's tile, or null.
    UIExploEventPreview* Tile(const Entities::INodeDungeonEvent* node) const;
    bool IsShown() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    std::string prefabEventPreview;
};

} // namespace Cindral::Dungeon::UI
