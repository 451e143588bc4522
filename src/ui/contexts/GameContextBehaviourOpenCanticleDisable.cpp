/*
 * Switches the canticle input through one static setter: Enable passes the stored flag, Disable
 * its negation, not the value held before; RemoveLayer changes nothing.
 */
#include "ui/contexts/GameContextBehaviourOpenCanticleDisable.h"

#include "ui/input/InputInterpreterUICanticle.h"

namespace Cindral::Contexts {

void GameContextBehaviourOpenCanticleDisable::Enable(INDEX)
{
    Dungeon::UI::InputInterpreterUICanticle::SetUICanticleDisable(disabling);
}

void GameContextBehaviourOpenCanticleDisable::Disable(INDEX)
{
    Dungeon::UI::InputInterpreterUICanticle::SetUICanticleDisable(!disabling);
}

void GameContextBehaviourOpenCanticleDisable::RemoveLayer() {}

} // namespace Cindral::Contexts
