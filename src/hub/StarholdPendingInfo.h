#pragma once

#include <optional>
#include <utility>
#include <string>

namespace Cindral::Hub {

// A message left for the hub by a mission that could not go on (its map could not be laid
// out): the hub shows it in an info window when it next starts, once. Held as localisation
// terms.
class StarholdPendingInfo {
public:
    struct Info {
        std::string titleTerm;
        std::string messageTerm;
    };

    // Replaces any message not yet shown.
    static void Post(Info info) { pending = std::move(info); }
    // The message to show, now forgotten; none when nothing waits.
    static std::optional<Info> Take()
    {
        std::optional<Info> taken = std::move(pending);
        pending.reset();
        return taken;
    }
    static bool HasPending() { return pending.has_value(); }
    static const std::optional<Info>& Peek() { return pending; }

private:
    static inline std::optional<Info> pending;
};

} // namespace Cindral::Hub
