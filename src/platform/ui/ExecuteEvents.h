#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// Sends a UI event to scene objects. Execute calls the handler of every active-and-enabled
// component on the object that implements the handler interface (in component order);
// ExecuteHierarchy sends it to the nearest object up the hierarchy that has one. A handler
// that throws is logged and the others still run.
class ExecuteEvents {
public:
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&))
    {
        if (!target || target->IsDestroyPending()) return false;
        HandlerList<Handler> handlers;
        Collect(target, handlers);
        for (std::size_t index = 0; index < handlers.Size(); ++index) {
            Handler* handler = handlers[index];
            try {
                (handler->*method)(data);
            } catch (const std::exception& error) {
                Report(error.what());
            } catch (...) {
                Report("an unknown exception");
            }
        }
        return handlers.Size() > 0;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* target)
    {
        if (!target || !target->ActiveInHierarchy()) return false;
        bool found = false;
        target->ForEachComponent<Handler>(
            [&](Handler*, Component* component) { found = found || component->IsActiveAndEnabled(); });
        return found;
    }

    // The nearest object from `root` up that handles it, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root)
    {
        for (GameObject* at = root; at; at = at->Parent()) {
            if (CanHandle<Handler>(at)) return at;
        }
        return nullptr;
    }

    // Returns the object that handled it, or null.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&))
    {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute(target, data, method);
        return target;
    }

private:
    // The handlers of one event, gathered before any runs (a handler may add or remove
    // components). An object seldom holds more than a few, so they stay on the stack and a
    // selection or click allocates nothing; a crowded object spills the rest to the heap.
    template <class Handler>
    class HandlerList {
    public:
        void Add(Handler* handler)
        {
            if (size < onStack.size()) onStack[size] = handler;
            else spilled.push_back(handler);
            ++size;
        }
        std::size_t Size() const { return size; }
        Handler* operator[](std::size_t index) const
        {
            return index < onStack.size() ? onStack[index] : spilled[index - onStack.size()];
        }

    private:
        std::array<Handler*, 8> onStack{};
        std::vector<Handler*> spilled;
        std::size_t size = 0;
    };

    template <class Handler>
    static void Collect(GameObject* target, HandlerList<Handler>& out)
    {
        target->ForEachComponent<Handler>([&](Handler* handler, Component* component) {
            if (component->IsActiveAndEnabled() && !component->IsDestroyPending()) out.Add(handler);
        });
    }
    static void Report(const std::string& what);
};

} // namespace Brasswick::Engine
