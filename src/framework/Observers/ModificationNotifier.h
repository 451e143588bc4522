#pragma once

#include "framework/Observers/Subject.h"

#include <memory>
#include <utility>

namespace Brasswick::Observers {

// Holds a value and tells its listeners of every change, while `notify` is on. A new
// listener hears the current value at once.
template <class T>
class ModificationNotifier : public Subject<T> {
public:
    using Listener = typename Subject<T>::Listener;

    // Neither constructor notifies.
    explicit ModificationNotifier(bool notify) : notify(notify) {}
    ModificationNotifier(T value, bool notify) : notify(notify), value(std::move(value)) {}

    const T& GetValue() const { return value; }
    void SetValue(T newValue)
    {
        value = std::move(newValue);
        NotifyIfOn();
    }

    void AddListener(Listener listener, std::unique_ptr<Engine::IDisposable>& unsubscriber) override
    {
        Subject<T>::AddListener(listener, unsubscriber);
        if (listener) listener(value);
    }

    // Whether modifications notify.
    bool notify;

protected:
    void NotifyIfOn() const
    {
        if (notify) this->Notify(value);
    }

    T value{};
};

} // namespace Brasswick::Observers
