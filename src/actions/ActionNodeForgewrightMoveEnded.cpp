#include "actions/ActionNodeForgewrightMoveEnded.h"

#include "actions/AnimatorTriggerStep.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightExtensions.h"
#include "helpers/NodeName.h"
#include "hub/CustomizationForgewrightModel.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeForgewrightMoveEnded::ManageSteps()
{
    if (!item) return;
    AppendStep(AnimatorTriggerStep(item->model ? item->model->Animator() : nullptr, Entities::NodeConfig::TRIGGER::Walk_End));
    if (!Entities::NodeForgewrightExtensions::HasMechalegs(item)) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(item->sfxMechalegsMoveEvent1.get(), 0.2f));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(item->sfxMechalegsMoveEvent2.get(), 0.2f));
}

} // namespace Cindral::Dungeon::Actions
