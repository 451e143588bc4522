#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// The leave button of a glyph event's dialog. Its click (OnClick, bound to the object's button
// in the content) closes the event, only while that button is interactable.
class UIExploEventCancel : public Brasswick::Engine::Component {
public:
    // Shows the button for that event.
    void Show(Entities::INodeDungeonEvent* node);
    // Raises InputEvents::OnEventCloseTriggered with the event when the button is interactable.
    void OnClick();

    Entities::INodeDungeonEvent* nodeEvent = nullptr;
};

} // namespace Cindral::Dungeon::UI
