#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "framework/Delegates/Event.h"

namespace Cindral::Dungeon::Actions {

// Reveals a unit's life to the player: from here on it counts as scanned (in weak, then main
// data-net range), and the scanned event is raised the first time. Its life bar is revealed
// and shown for 2.5 s: refreshed for a living unit, or for a dead one first scanned by an
// attack; otherwise it shows the downed unit's reanimation progress. A unit carrying a
// scan-blocking buff gets nothing at all.
class ActionINodeDestroyableRevealLife : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableRevealLife(Entities::INodeDestroyable* unit, bool isAttack);

    // The lane does not wait for the bar.
    ActionINodeDestroyableRevealLife& SetInstant(bool value = true);

    void ManageGameEffects() override;
    void ManageSteps() override;

    // Raised with the unit the first time it is scanned.
    static inline Brasswick::Delegates::Event<Entities::INodeDestroyable*> OnScanned;

    static constexpr float SHOW_DURATION = 2.5f;

    const bool isAttack;
    bool instant = false;
    // The unit carries a scan-blocking buff.
    const bool cancel;
    // The unit counted as scanned when the action was made.
    const bool wasScanned;
};

} // namespace Cindral::Dungeon::Actions
