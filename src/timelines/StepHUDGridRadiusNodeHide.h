#pragma once

#include "blackbox/Step.h"

#include <unordered_set>
#include <utility>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Timelines {

// Clears the range highlight of the world HUD, whatever cells it shows; done at once. It keeps
// the cells it was given.
class StepHUDGridRadiusNodeHide : public Blackbox::Steps::Step {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;

    explicit StepHUDGridRadiusNodeHide(Cells nodes) : nodes(std::move(nodes)) { SetInstant(); }
    const Cells& GetNodes() const { return nodes; }

protected:
    void Start() override;
    void End() override {}

private:
    Cells nodes;
};

} // namespace Cindral::Dungeon::Timelines
