#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::UI {
class HUDRadiusNode;
}

namespace Cindral::Dungeon::Timelines {

// Replaces the range highlight of the world HUD node with the cells, calling back with each
// cell's highlight as it is shown (the callers colour it there); done at once. Without a world
// HUD node nothing is shown; a node without the range highlight warns.
class StepHUDGridRadiusNodeShow : public Blackbox::Steps::Step {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;
    using OnNodeShown = std::function<void(UI::HUDRadiusNode&)>;
    using Shown = std::pair<Grids::GridNode*, Brasswick::Engine::ObjectRef<UI::HUDRadiusNode>>;

    StepHUDGridRadiusNodeShow(Cells nodes, OnNodeShown onNodeShown);
    ~StepHUDGridRadiusNodeShow() override;

    const Cells& GetNodes() const { return nodes; }
    // The cells the step showed, each with its highlight, in the highlight grid's order.
    const std::vector<Shown>& GetShown() const { return shown; }

protected:
    void Start() override;
    void End() override {}

private:
    Cells nodes;
    OnNodeShown onNodeShown;
    std::vector<Shown> shown;
};

} // namespace Cindral::Dungeon::Timelines
