#include "actions/ActionNodeBrulgothMoveEnded.h"

#include "actions/AnimatorTriggerStep.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/NodeBrulgoth.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeBrulgothMoveEnded::ManageGameEffects()
{
    if (!item) return;
}

void ActionNodeBrulgothMoveEnded::ManageSteps()
{
    if (!item) return;
    AppendStep(AnimatorTriggerStep(item->GetModel() ? item->GetModel()->Animator() : nullptr, Entities::NodeConfig::TRIGGER::Walk_End));
    if (item->sfxMoveEvent) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(item->sfxMoveEvent.get(), Entities::NodeBrulgoth::MOVE_STOP_FADE));
    }
}

} // namespace Cindral::Dungeon::Actions
