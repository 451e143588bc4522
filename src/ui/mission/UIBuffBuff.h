#pragma once

#include "ui/mission/IUIBuff.h"

#include <memory>

namespace Cindral::Dungeon::UI {

// A buff of the unit as a row: its own name, description, icon and turns left.
class UIBuffBuff : public IUIBuff {
public:
    explicit UIBuffBuff(std::shared_ptr<Data::Buff> buff) : buff(std::move(buff)) {}

    std::string GetName() override;
    std::string GetDescription() override;
    std::optional<std::string> GetIcon() override;
    Data::Buff::DECREASE_BEHAVIOUR GetDecreaseBehaviour() override;
    int GetNbTurn() override;

    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::UI
