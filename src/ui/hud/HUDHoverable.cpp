#include "ui/hud/HUDHoverable.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::UI {

void HUDHoverable::Hover()
{
    GetGameObject()->SetActive(true);
    // A 2D sound: it plays on the object the game's flat sounds hang on, not at the unit.
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), SOUND_ROLLOVER);
}

void HUDHoverable::UnHover() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
