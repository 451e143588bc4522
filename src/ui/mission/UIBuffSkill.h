#pragma once

#include "ui/mission/IUIBuff.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// A passive skill of the unit as a row: the translated name and description lines of its
// description behaviour and its icon; it never counts turns.
class UIBuffSkill : public IUIBuff {
public:
    explicit UIBuffSkill(std::shared_ptr<Data::ISkill> skill);
    ~UIBuffSkill() override;

    // Empty without a description behaviour.
    std::string GetName() override;
    // Each translated line followed by a line feed, left untrimmed; empty without a description
    // behaviour.
    std::string GetDescription() override;
    // None without an icon behaviour.
    std::optional<std::string> GetIcon() override;
    Data::Buff::DECREASE_BEHAVIOUR GetDecreaseBehaviour() override { return Data::Buff::DECREASE_BEHAVIOUR::END_TURN; }
    int GetNbTurn() override { return -1; }

    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::UI
