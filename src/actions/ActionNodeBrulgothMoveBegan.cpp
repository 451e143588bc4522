#include "actions/ActionNodeBrulgothMoveBegan.h"

#include "actions/AnimatorTriggerStep.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "entities/NodeBrulgoth.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeBrulgothMoveBegan::ManageGameEffects()
{
    if (!item) return;
}

void ActionNodeBrulgothMoveBegan::ManageSteps()
{
    if (!item) return;
    AppendStep(AnimatorTriggerStep(item->GetModel() ? item->GetModel()->Animator() : nullptr, Entities::NodeConfig::TRIGGER::Walk));
    if (item->sfxMoveEvent) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(item->sfxMoveEvent.get(), Entities::NodeBrulgoth::MOVE_START_FADE));
    }
}

} // namespace Cindral::Dungeon::Actions
