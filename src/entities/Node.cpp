#include "entities/Node.h"

#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

int Node::AddOnEventTriggered(EventListener listener)
{
    const int id = nextListenerId++;
    onEventTriggered.emplace_back(id, std::move(listener));
    return id;
}

void Node::RemoveOnEventTriggered(int id)
{
    std::erase_if(onEventTriggered, [&](const auto& entry) { return entry.first == id; });
}

void Node::TriggerEvent(const std::string& eventName)
{
    triggeredEvents[eventName] = true;
    // A snapshot: a listener may unsubscribe itself.
    const auto listeners = onEventTriggered;
    for (const auto& [id, listener] : listeners) {
        if (listener) {
            listener(eventName);
        }
    }
}

bool Node::CheckTriggerEvent(const std::string& eventName)
{
    const auto found = triggeredEvents.find(eventName);
    if (found == triggeredEvents.end()) {
        return false;
    }
    return std::exchange(found->second, false);
}

Brasswick::Rendering::NodeRenderer3D* Node::GetNodeRenderer() const
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    return object ? object->GetComponent<Brasswick::Rendering::NodeRenderer3D>() : nullptr;
}

} // namespace Cindral::Dungeon::Entities
