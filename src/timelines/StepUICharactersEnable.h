#pragma once

#include "timelines/StepUIElement.h"

#include <optional>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Enables the party row's portraits of the units (every portrait without a list) and shows the
// row; done in the frame it starts.
class StepUICharactersEnable : public StepUIElement {
public:
    // No list: every portrait.
    StepUICharactersEnable() = default;
    explicit StepUICharactersEnable(std::vector<Entities::INodePlayable*> units) : units(std::move(units)) {}

    // The units given; none for every portrait.
    const std::optional<std::vector<Entities::INodePlayable*>>& GetUnits() const { return units; }

protected:
    void Start() override;

private:
    std::optional<std::vector<Entities::INodePlayable*>> units;
};

} // namespace Cindral::Dungeon::Timelines
