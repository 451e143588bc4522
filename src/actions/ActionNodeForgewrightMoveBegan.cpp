#include "actions/ActionNodeForgewrightMoveBegan.h"

#include "actions/AnimatorTriggerStep.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightExtensions.h"
#include "helpers/NodeName.h"
#include "hub/CustomizationForgewrightModel.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeForgewrightMoveBegan::ManageSteps()
{
    if (!item) return;
    AppendStep(AnimatorTriggerStep(item->model ? item->model->Animator() : nullptr, Entities::NodeConfig::TRIGGER::Walk));
    if (!Entities::NodeForgewrightExtensions::HasMechalegs(item)) return;
    Brasswick::Sound::FmodEventInstance* loop = nullptr;
    if (item->isFirstSfxMechalegsMoveEvent) {
        loop = item->sfxMechalegsMoveEvent2.get();
        item->isFirstSfxMechalegsMoveEvent = false;
    } else {
        loop = item->sfxMechalegsMoveEvent1.get();
        item->isFirstSfxMechalegsMoveEvent = true;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(loop, 0.0f));
}

} // namespace Cindral::Dungeon::Actions
