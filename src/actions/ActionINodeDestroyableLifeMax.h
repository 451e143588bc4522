#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "entities/EntityLife.h"

#include <string_view>

namespace Cindral::Dungeon::Actions {

// What the maximum actions of one life pool share: the change of the maximum (an add or a set
// also fills the pool by the amount, a remove only cuts the maximum), then the life bars.
class ActionINodeDestroyableLifeMax : public ActionINodeDestroyable {
public:
    enum class MODE { ADD, REMOVE, SET };

    void ManageGameEffects() override;
    void ManageSteps() override;

protected:
    ActionINodeDestroyableLifeMax(Entities::INodeDestroyable* unit, Entities::EntityLife::TYPE pool, MODE mode, int amount,
                                  std::string_view actionName)
        : ActionINodeDestroyable(unit), pool(pool), mode(mode), amount(amount), actionName(actionName)
    {
    }

private:
    Entities::EntityLife::TYPE pool;
    MODE mode;
    int amount;
    std::string_view actionName;
};

} // namespace Cindral::Dungeon::Actions
