/*
 * Plays the triggered record's sound on the button's own game object; which event fired and its
 * data make no difference here.
 */
#include "ui/buttons/UiButtonEventFmodPlayOneShot.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::UI {

void UiButtonEventFmodPlayOneShot::EventTriggered(UiButtonEventDataFmod& record, Brasswick::UI::UiButton& button,
                                                  Brasswick::UI::UiButton::EVENT, Brasswick::Engine::BaseEventData*)
{
    Scene::FmodExtensions::SafePlayOneShot(button.GetGameObject(), record.evtName);
}

} // namespace Cindral::Dungeon::UI
