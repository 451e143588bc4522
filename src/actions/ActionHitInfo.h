#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class IHitInfo;
class TargetDestroyableInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Actions {

// The notice of a hit that did not land: "missed" or "dodged" over the target on the lane of
// the first text, and now and then a commander's remark. Changes nothing; a landed hit shows
// nothing here (the damage action shows its damage text).
class ActionHitInfo : public Blackbox::Actions::ActionItem<std::shared_ptr<const Grids::IHitInfo>> {
public:
    ActionHitInfo(std::shared_ptr<const Grids::IHitInfo> hitInfo, std::shared_ptr<Grids::TargetDestroyableInfo> targetDestroyableInfo,
                  LAYER layer);

    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    // The remark of the source when it is a commander: a wait of 1 s, then its line.
    void AppendMissLine();

    std::shared_ptr<Grids::TargetDestroyableInfo> targetDestroyableInfo;
    LAYER layer;
};

} // namespace Cindral::Dungeon::Actions
