#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// The clickable mark of an event on the exploration map. While shown for an event, its click
// (OnClick, bound to the object's button in the content) raises InputEvents::OnEventTriggered
// with that event. One event starts per frame: a second click in the same frame, on this mark or
// any other, raises nothing.
class HUDDungeonEventTrigger : public Brasswick::Engine::Component {
public:
    // Shows the mark for that event.
    void Show(Entities::INodeDungeonEvent* node);
    void Hide();
    void OnClick();

    bool IsShown() const { return nodeEvent != nullptr; }
    Entities::INodeDungeonEvent* GetNodeEvent() const { return nodeEvent; }

private:
    Entities::INodeDungeonEvent* nodeEvent = nullptr;
    // The frame the last event was raised in, shared by every mark.
    static inline std::int64_t raisedFrame = -1;
};

} // namespace Cindral::Dungeon::UI
