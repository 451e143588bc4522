/*
 * Hands the swarm and the new model to one game effect, which makes the change; a missing swarm is
 * logged and leaves everything as it was.
 */
#include "actions/ActionNodeMiteAddModel.h"

#include "gameeffects/GameEffectNodeMiteAddModel.h"
#include "platform/core/Log.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeMiteAddModel::ManageGameEffects()
{
    if (!item) {
        Brasswick::Engine::Log::Error("ActionNodeMiteAddModel: no swarm; nothing changed");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeMiteAddModel>(item, miteModel));
}

} // namespace Cindral::Dungeon::Actions
