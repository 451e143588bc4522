#include "gameeffects/ActionINodeTacticalPointCollectableEnable.h"

#include "blackbox/StepCallMethod.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Actions {

void ActionINodeTacticalPointCollectableEnable::ManageSteps(Entities::NodeTacticalPointVexilArchive& archive)
{
    // The model is looked up now but may be gone by the time the step plays.
    Brasswick::Engine::ObjectRef<Entities::NodeTacticalPointVexilArchiveModel> model(archive.Model());
    auto step = std::make_shared<Steps::StepCallMethod>(
        [model] {
            if (auto* live = model.Get()) live->Enable();
        },
        0.0f);
    AppendStep(std::move(step), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
}

} // namespace Cindral::Dungeon::Blackbox::Actions
