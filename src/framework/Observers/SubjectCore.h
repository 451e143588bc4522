#pragma once

#include "framework/Delegates/Event.h"
#include "framework/Observers/ISubjectOf.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Brasswick::Observers {

// What a plain subject and a component subject share. `Self` is the concrete subject: it
// names its own `Unsubscriber` class and gives the lifetime token its unsubscribers watch.
template <class T, class Self>
class SubjectCore : public ISubjectOf<T> {
public:
    using Listener = typename ISubjectOf<T>::Listener;

    // Raised by Notify. Raising walks a copy of the callbacks, so listeners added or removed
    // while a notification runs count from the next one.
    Delegates::Event<const T&> OnNotify;

    std::type_index GetMessageType() const override { return std::type_index(typeid(T)); }

    void AddListener(Listener listener, std::unique_ptr<Engine::IDisposable>& unsubscriber) override
    {
        OnNotify.Add(listener);
        auto* self = static_cast<Self*>(this);
        unsubscriber = std::make_unique<typename Self::Unsubscriber>(self, std::move(listener), self->LifetimeToken());
    }

    // Removes the most recently added equal subscription; nothing when there is none.
    virtual void RemoveListener(const Listener& listener) { OnNotify.Remove(listener); }

    bool HasListeners() const { return OnNotify.Count() > 0; }

    // Calls the listeners in the order they were added.
    void Notify(const T& message) const { OnNotify.Invoke(message); }
};

} // namespace Brasswick::Observers
