#include "actions/ActionNodeBrulgothMoveBegan.h"

#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepCallback.h"
#include "entities/NodeBrulgoth.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeBrulgothMoveBegan::ManageGameEffects()
{
    if (!item) return;
    Blackbox::StandInCalls::Note("ActionNodeBrulgothMoveBegan " + Config::NodeName::Of(item));
}

void ActionNodeBrulgothMoveBegan::ManageSteps()
{
    if (!item) return;
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model = item->GetModel();
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([model] {
        Brasswick::Rendering::NodeRenderer3DModel* held = model.Get();
        if (Brasswick::Engine::Animator* animator = held ? held->Animator() : nullptr) animator->SetTrigger("Walk");
    }));
    if (item->sfxMoveEvent) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(item->sfxMoveEvent.get(), Entities::NodeBrulgoth::MOVE_START_FADE));
    }
}

} // namespace Cindral::Dungeon::Actions
