#pragma once

#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI {

// A glyph choice of an event page: its number and the choice, whose glyph look and effect come with the exploration widgets.
class UIExploEventActionGlyph : public UIExploEventAction {
public:
    void Initialize(std::shared_ptr<Info> choice, int number) override;
};

} // namespace Cindral::Dungeon::UI
