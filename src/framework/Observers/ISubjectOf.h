#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/Observers/ISubject.h"

#include <memory>

namespace Brasswick::Engine {
class IDisposable;
}

namespace Brasswick::Observers {

// The generic form of ISubject: listeners hear messages of type T. Listeners take the message
// by const reference, so a notifier holding a list or a dictionary hands out its live value
// instead of a copy per listener (and listeners see it as it is, not as it was).
template <class T>
class ISubjectOf : public ISubject {
public:
    using Listener = Delegates::Delegate<const T&>;

    // Subscribes the listener and hands back, through `unsubscriber`, the object whose
    // Dispose removes it again.
    virtual void AddListener(Listener listener, std::unique_ptr<Engine::IDisposable>& unsubscriber) = 0;
};

} // namespace Brasswick::Observers
