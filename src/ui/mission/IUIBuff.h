#pragma once

#include "data/Buff.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::UI {

// What one row of the buff list shows: a buff the unit carries or one of its passive skills.
class IUIBuff {
public:
    virtual ~IUIBuff() = default;

    virtual std::string GetName() = 0;
    virtual std::string GetDescription() = 0;
    // A sprite path; none when the item has no icon.
    virtual std::optional<std::string> GetIcon() = 0;
    virtual Data::Buff::DECREASE_BEHAVIOUR GetDecreaseBehaviour() = 0;
    virtual int GetNbTurn() = 0;
};

} // namespace Cindral::Dungeon::UI
