/*
 * Pairs an event, held by plain pointer, with a dialog, held by shared pointer, until Apply brings
 * them together.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialog;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Shows the dialog page on the event.
class GameEffectINodeDungeonEventUpdateDialog : public GameEffectItem<Entities::INodeDungeonEvent*> {
public:
    GameEffectINodeDungeonEventUpdateDialog(Entities::INodeDungeonEvent* item, std::shared_ptr<Exploration::DungeonEventDialog> dialog)
        : GameEffectItem(item), dialog(std::move(dialog))
    {
    }

    void Apply() override;

private:
    // A share in the ownership, so the page stays alive while the effect waits, even if its maker
    // lets go of it.
    std::shared_ptr<Exploration::DungeonEventDialog> dialog;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
