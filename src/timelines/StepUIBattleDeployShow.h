#pragma once

#include "timelines/StepUIElement.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Fills the deployment bar with the units offered and the deployment's handlers, then lifts the
// control bar over it for a real deployment (not a preview); done at once. Its creator may fill
// the public fields right after building it with no arguments.
class StepUIBattleDeployShow : public StepUIElement {
public:
    using UnitHandler = std::function<void(Entities::INodePlayable*)>;
    using StartHandler = std::function<void()>;

    StepUIBattleDeployShow() = default;
    StepUIBattleDeployShow(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect, UnitHandler onRemove,
                           StartHandler onStart, bool forReinforcement, bool freeDeployment);

    const std::vector<Entities::INodePlayable*>& GetUnits() const { return playables; }
    bool IsForReinforcement() const { return forReinforcement; }
    bool IsFreeDeployment() const { return freeCognition; }

    // The deployable units.
    std::vector<Entities::INodePlayable*> playables;
    UnitHandler onSelect;
    UnitHandler onRemove;
    StartHandler onStart;
    bool forReinforcement = false;
    // The deployment costs no cognition.
    bool freeCognition = false;

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
