#pragma once

#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI {

// A text choice of an event page: its number and the choice, whose text, reward icons and hover description come with the exploration widgets.
class UIExploEventActionText : public UIExploEventAction {
public:
    void Initialize(std::shared_ptr<Info> choice, int number) override;
};

} // namespace Cindral::Dungeon::UI
