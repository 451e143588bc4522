#pragma once

#include "timelines/StepUIElement.h"

#include <optional>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Greys the party row's portraits of the units (every portrait without a list); done in the
// frame it starts.
class StepUICharactersDisable : public StepUIElement {
public:
    // No list: every portrait.
    StepUICharactersDisable() = default;
    explicit StepUICharactersDisable(std::vector<Entities::INodePlayable*> units) : units(std::move(units)) {}

    // The units given; none for every portrait.
    const std::optional<std::vector<Entities::INodePlayable*>>& GetUnits() const { return units; }

protected:
    void Start() override;

private:
    std::optional<std::vector<Entities::INodePlayable*>> units;
};

} // namespace Cindral::Dungeon::Timelines
