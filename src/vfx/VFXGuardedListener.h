#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Effects {

// A listener a shot puts on one of its parts: a part's events may still be raised by its
// delayed calls after the shot is gone, so the call reaches the shot only while it lives.
// Keep the made delegate to remove it again (copies compare equal).
class VFXGuardedListener {
public:
    template <class C, class... Args>
    static Brasswick::Delegates::Delegate<Args...> Make(C* owner, void (C::*method)(Args...))
    {
        return Brasswick::Delegates::Delegate<Args...>([self = Brasswick::Engine::ObjectRef<C>(owner), method](Args... args) {
            if (C* live = self.Get()) (live->*method)(args...);
        });
    }
};

} // namespace Cindral::Dungeon::Effects
