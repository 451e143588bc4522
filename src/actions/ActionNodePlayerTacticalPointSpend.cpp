/*
 * Splits a spend in two: ManageGameEffects changes the side's points, and ManageSteps queues what
 * the player sees, both using the same amount.
 */
#include "actions/ActionNodePlayerTacticalPointSpend.h"

#include "entities/INode.h"
#include "framework/Libraries/VFXLibrary.h"
#include "gameeffects/GameEffectNodePlayerTacticalPointSpend.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodePlayerTacticalPointSpend::ActionNodePlayerTacticalPointSpend(Entities::NodePlayer* side,
                                                                       Entities::INode* spender, int tacticalPoint,
                                                                       bool displayVfx)
    : ActionItem(side),
      spender(spender),
      tacticalPoint(tacticalPoint),
      displayVfx(displayVfx)
{
}

void ActionNodePlayerTacticalPointSpend::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerTacticalPointSpend>(item, tacticalPoint));
}

void ActionNodePlayerTacticalPointSpend::ManageSteps()
{
    // The spender only gives the effect its place; without one the points are still spent.
    if (spender && displayVfx) {
        // A missing library drops the effect alone.
        if (const auto* effects = Brasswick::Libraries::VFXLibrary::Instance()) {
            // The centre is read as the step is built, not when the step plays.
            AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effects->cognitionUse,
                                                                                    spender->GetCenterPosition()));
        }
    }
    // Stands outside the checks above, so the gauges get their step whether or not an effect was
    // queued.
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsSpend>(item, tacticalPoint));
}

} // namespace Cindral::Dungeon::Actions
