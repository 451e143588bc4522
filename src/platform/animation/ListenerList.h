#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// Listeners with ids, called in the order they were added. A listener may add or remove
// listeners while it runs (the call goes to the ones present when it began); what one
// throws is logged and the others still run.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener)
    {
        listeners.emplace_back(nextId, std::move(listener));
        return nextId++;
    }
    bool Remove(int id) { return std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; }) > 0; }

    void Invoke(const char* what, Args... args) const
    {
        const auto present = listeners;
        for (const auto& entry : present) {
            try {
                entry.second(args...);
            } catch (const std::exception& error) {
                Log::Exception(std::string(what) + " listener threw: " + error.what());
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

} // namespace Brasswick::Engine
