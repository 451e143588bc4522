#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Rendering {

// The 3D model part of a node's renderer. Its animations' events reach listeners through
// OnAnimatorEvent, by name.
class NodeRenderer3DModel : public Brasswick::Engine::Component {
public:
    using Listener = std::function<void(const std::string& eventName)>;

    int AddOnAnimatorEvent(Listener listener)
    {
        const int id = nextId++;
        listeners.emplace_back(id, std::move(listener));
        return id;
    }
    // Unknown ids are ignored.
    void RemoveOnAnimatorEvent(int id)
    {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t OnAnimatorEventCount() const { return listeners.size(); }

    // Relays one animation event to every listener.
    void RaiseAnimatorEvent(const std::string& eventName)
    {
        const auto snapshot = listeners;  // a listener may unsubscribe itself
        for (const auto& [id, listener] : snapshot) {
            if (listener) listener(eventName);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

} // namespace Brasswick::Rendering
