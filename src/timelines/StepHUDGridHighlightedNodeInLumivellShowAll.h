#pragma once

#include "timelines/StepHUDMark.h"

#include <functional>

namespace Cindral::Dungeon::UI {
class HUDHighlightedNodeInLumivell;
}

namespace Cindral::Dungeon::Timelines {

// Shows the world HUD's data-net highlight on every walkable cell, calling back with each
// highlight; done at once.
class StepHUDGridHighlightedNodeInLumivellShowAll : public StepHUDMark {
public:
    using OnNodeShown = std::function<void(UI::HUDHighlightedNodeInLumivell&)>;

    explicit StepHUDGridHighlightedNodeInLumivellShowAll(OnNodeShown onNodeShown = nullptr);

protected:
    void Start() override;

private:
    OnNodeShown onNodeShown;
};

} // namespace Cindral::Dungeon::Timelines
