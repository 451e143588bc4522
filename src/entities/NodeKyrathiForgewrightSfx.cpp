/*
 * Turns a named animation event into a one-shot sound attached to this component's own object.
 * OnAnimationEvent looks the asset up by name, and TriggerSoundEvent picks the event to play,
 * using the unit found above for its index.
 */
#include "entities/NodeKyrathiForgewrightSfx.h"

#include "entities/NodeKyrathiForgewright.h"
#include "framework/sound/FmodExtensions.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/GameObject.h"
#include "scene/FmodForgewrightSoundObject.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void NodeKyrathiForgewrightSfx::TriggerSoundEvent(Brasswick::Engine::ContentAsset* object)
{
    Brasswick::Engine::GameObject* owner = GetGameObject();
    auto* unit = owner ? owner->GetComponentInParent<NodeKyrathiForgewright>(true) : nullptr;
    auto* sound = dynamic_cast<Brasswick::Sound::IFmodSoundObject*>(object);
    if (!unit || !sound) return;
    // The narrower type is tried first, because it has also passed the general sound cast and
    // would otherwise play without the unit's index.
    if (auto* commander = dynamic_cast<Cindral::Scene::FmodForgewrightSoundObject*>(object)) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(owner, commander->GetFmodEventName(unit->GetKyrathiIndex()));
        return;
    }
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(owner, sound->GetFmodEventName());
}

void NodeKyrathiForgewrightSfx::OnAnimationEvent(std::string_view function, std::string_view argument)
{
    if (function != "TriggerSoundEvent") return;
    const Brasswick::Engine::ContentRegistry* content = Brasswick::Engine::ContentRegistry::Current();
    if (!content) return;
    // The lookup's temporary result lives until the call has returned, so the plain pointer taken
    // from it holds throughout.
    TriggerSoundEvent(content->FindByName<Brasswick::Engine::ContentAsset>(std::string(argument)).get());
}

} // namespace Cindral::Dungeon::Entities
