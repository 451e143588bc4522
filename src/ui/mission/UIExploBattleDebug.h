#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Dungeon::UI {

// A developer button of the exploration screen that starts its event's battle at once: the
// event is placed at the world origin of the current map and each of its no-dialog actions
// starts a battle launch of its own. Content binds a button's onClick to OnClick.
// Scene fields: "debugBattle" (the event asset; none: the button does nothing).
class UIExploBattleDebug : public Brasswick::Engine::Component {
public:
    UIExploBattleDebug();
    ~UIExploBattleDebug() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    void OnClick();

    std::shared_ptr<Exploration::DungeonEvent> debugBattle;
};

} // namespace Cindral::Dungeon::UI
