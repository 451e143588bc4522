/*
 * Looks up the customization model on the animator's own object, initializes it and then holds the
 * event for 0.1 s. It drives no animation, so its list of names is empty.
 */
#include "tools/AnimViewerEventForgewrightInitialize.h"

#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Tools {

std::vector<std::string> AnimViewerEventForgewrightInitialize::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerEventForgewrightInitialize::PlayEvent(Dungeon::Entities::Node*,
                                                                           Brasswick::Engine::Animator* animator)
{
    // A null animator and an object without the component both give a null model, so the one check
    // below covers both.
    auto* model = animator ? animator->GetGameObject()->GetComponent<Hub::CustomizationForgewrightModel>() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Warning("Forgewright Model Not Found");
        co_return;
    }
    model->Initialize();
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
}

} // namespace Cindral::Tools
