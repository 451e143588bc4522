#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "framework/Delegates/Event.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// Heals each life pool of the unit by the heal's clamped values at once, and shows it: the
// repair event, the healed total over the unit for 2 s, the life bars and, now and then, a
// commander's remark.
class ActionINodeDestroyableRepairCindra : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableRepairCindra(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> info);

    void ManageGameEffects() override;
    void ManageSteps() override;

    // Raised with the healed unit and the heal when the steps are built, also for a heal of 0.
    static inline Brasswick::Delegates::Event<Entities::INodeDestroyable*, const Grids::IHitInfo*> OnRepair;

    static constexpr float TEXT_DURATION = 2.0f;

private:
    std::shared_ptr<const Grids::IHitInfo> info;
};

} // namespace Cindral::Dungeon::Actions
