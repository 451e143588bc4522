/*
 * Splits the removal in two: a game effect takes the model out of the swarm, while the steps
 * silence one sound and destroy the object. Sounds are not matched to models: the front one goes,
 * whichever member leaves.
 */
#include "actions/ActionNodeMiteRemoveModel.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "entities/NodeMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "gameeffects/GameEffectNodeMiteRemoveModel.h"
#include "platform/core/Log.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

void ActionNodeMiteRemoveModel::ManageGameEffects()
{
    if (!item) {
        Brasswick::Engine::Log::Error("ActionNodeMiteRemoveModel: no swarm; nothing changed");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeMiteRemoveModel>(item, miteModel));
}

void ActionNodeMiteRemoveModel::ManageSteps()
{
    if (!item) return;
    if (!item->mitesSFX.empty()) {
        // Moved out before the erase, so the entry leaves the list even when it is null, and the
        // local pointer keeps a real sound alive until the callback below captures it.
        std::shared_ptr<Brasswick::Sound::FmodEventInstance> sound = std::move(item->mitesSFX.front());
        item->mitesSFX.erase(item->mitesSFX.begin());
        if (sound) {
            auto stop = std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(sound.get(), SOUND_FADE);
            // The step owns the sound from here: it lives until the stop has played.
            stop->SetStepEnded([sound] {});
            AppendStep(stop);
        }
    }
    // Queued after the stop, and also when the list held no sound.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(miteModel));
}

} // namespace Cindral::Dungeon::Actions
