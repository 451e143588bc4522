#pragma once

#include "blackbox/Step.h"

#include <functional>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::UI {
class HUDRadiusNode;
}

namespace Cindral::Dungeon::Timelines {

// Clears the range highlight and shows it over the cells, calling back for each cell shown;
// done at once. Here: each cell shown is a record of its own, kept by the step for as long as
// it lives, and the step notes the number of cells ("StepHUDGridRadiusNodeShow 12"); the drawn
// tiles come with the battle interface work.
class StepHUDGridRadiusNodeShow : public Blackbox::Steps::Step {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;
    using OnNodeShown = std::function<void(UI::HUDRadiusNode&)>;

    StepHUDGridRadiusNodeShow(Cells nodes, OnNodeShown onNodeShown);
    ~StepHUDGridRadiusNodeShow() override;

    const Cells& GetNodes() const { return nodes; }
    // The cells shown so far, each with the colour the callback gave it.
    const std::vector<UI::HUDRadiusNode>& GetShown() const { return shown; }

protected:
    void Start() override;
    void End() override {}

private:
    Cells nodes;
    OnNodeShown onNodeShown;
    std::vector<UI::HUDRadiusNode> shown;
};

} // namespace Cindral::Dungeon::Timelines
