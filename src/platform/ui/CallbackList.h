#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PersistentCalls.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Brasswick::Engine {

// A widget's event: listeners added and removed at run time (by the id AddListener returns),
// then the authored calls from content. Invoking walks a copy, so a listener may remove
// itself or others.
template <class... Args>
class CallbackList {
public:
    explicit CallbackList(const Component* owner = nullptr) : owner(owner) {}

    int AddListener(std::function<void(Args...)> listener)
    {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    // Run-time listeners only; the authored calls stay.
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    PersistentCalls& Persistent() { return persistent; }
    const PersistentCalls& Persistent() const { return persistent; }

    void Invoke(Args... args)
    {
        const auto copy = listeners;
        for (const Entry& entry : copy) {
            if (std::any_of(listeners.begin(), listeners.end(), [&](const Entry& e) { return e.id == entry.id; })) {
                entry.call(args...);
            }
        }
        persistent.Invoke(owner ? owner->GetGameObject() : nullptr, MakeCallArgument(args...));
    }

private:
    struct Entry {
        int id;
        std::function<void(Args...)> call;
    };
    const Component* owner;
    std::vector<Entry> listeners;
    PersistentCalls persistent;
    int nextId = 1;
};

} // namespace Brasswick::Engine
