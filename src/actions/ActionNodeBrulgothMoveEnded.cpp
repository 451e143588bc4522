#include "actions/ActionNodeBrulgothMoveEnded.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepCallback.h"
#include "entities/NodeBrulgoth.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeBrulgothMoveEnded::ManageGameEffects()
{
    if (!item) return;
    Blackbox::StandInCalls::Note("ActionNodeBrulgothMoveEnded " + Config::NodeName::Of(item));
}

void ActionNodeBrulgothMoveEnded::ManageSteps()
{
    if (!item) return;
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model = item->GetModel();
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([model] {
        Brasswick::Rendering::NodeRenderer3DModel* held = model.Get();
        if (Brasswick::Engine::Animator* animator = held ? held->Animator() : nullptr) animator->SetTrigger("Walk_End");
    }));
    if (item->sfxMoveEvent) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(item->sfxMoveEvent.get(), Entities::NodeBrulgoth::MOVE_STOP_FADE));
    }
}

} // namespace Cindral::Dungeon::Actions
