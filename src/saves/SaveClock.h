#pragma once

#include "platform/util/DateTime.h"

#include <functional>

namespace Cindral::Saves {

// The local time the save store stamps infos with and checks autosave intervals against.
class SaveClock {
public:
    static Brasswick::Engine::DateTime Now() { return source ? source() : Brasswick::Engine::DateTime::Now(); }
    // Tests drive the clock by hand; an empty function goes back to the system's local time.
    static void Set(std::function<Brasswick::Engine::DateTime()> now) { source = std::move(now); }

private:
    static inline std::function<Brasswick::Engine::DateTime()> source;
};

} // namespace Cindral::Saves
