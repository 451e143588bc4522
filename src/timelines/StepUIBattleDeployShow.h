#pragma once

#include "blackbox/Step.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Fills the deployment bar with the units offered and the deployment's handlers, and shows it;
// done at once.
class StepUIBattleDeployShow : public Blackbox::Steps::Step {
public:
    using UnitHandler = std::function<void(Entities::INodePlayable*)>;
    using StartHandler = std::function<void()>;

    StepUIBattleDeployShow(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect, UnitHandler onRemove,
                           StartHandler onStart, bool forReinforcement, bool freeDeployment);

    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }
    bool IsForReinforcement() const { return forReinforcement; }
    bool IsFreeDeployment() const { return freeDeployment; }

protected:
    void Start() override;
    void End() override {}

private:
    std::vector<Entities::INodePlayable*> units;
    UnitHandler onSelect;
    UnitHandler onRemove;
    StartHandler onStart;
    bool forReinforcement;
    bool freeDeployment;
};

} // namespace Cindral::Dungeon::Timelines
