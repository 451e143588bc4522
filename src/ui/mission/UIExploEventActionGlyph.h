#pragma once

#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI {

// A glyph choice of an event page: its number and the choice.
class UIExploEventActionGlyph : public UIExploEventAction {
public:
    void Initialize(std::shared_ptr<Info> choice, int number) override;
};

} // namespace Cindral::Dungeon::UI
