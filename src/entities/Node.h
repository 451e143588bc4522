#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::Entities {

// The component every grid entity carries. Here: its named-event channel, through which the
// entity's animations tell waiting steps that a moment has been reached ("Attack_Hit").
class Node : public Brasswick::Engine::Component {
public:
    using EventListener = std::function<void(const std::string& eventName)>;

    // OnEventTriggered: subscribe and unsubscribe a listener taking the event name.
    int AddOnEventTriggered(EventListener listener);
    // Unknown ids are ignored.
    void RemoveOnEventTriggered(int id);
    std::size_t OnEventTriggeredCount() const { return onEventTriggered.size(); }

    // Records the name as raised and calls every listener with it.
    void TriggerEvent(const std::string& eventName);
    // The recorded flag, cleared by the call (the event is consumed); false for a name never
    // raised, which is not recorded.
    bool CheckTriggerEvent(const std::string& eventName);
    void CleanTriggerEvents() { triggeredEvents.clear(); }

    // The renderer component on the same object, or null.
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const;

private:
    std::map<std::string, bool, std::less<>> triggeredEvents;
    std::vector<std::pair<int, EventListener>> onEventTriggered;
    int nextListenerId = 1;
};

} // namespace Cindral::Dungeon::Entities
