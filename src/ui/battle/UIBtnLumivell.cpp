/*
 * Turns presses on the button into a down and an up event, and hovering into a line of explanatory
 * text. Both press handlers ignore the event data and keep no state, so whoever listens has to
 * pair the down with the up. The text panel is searched for on each enter and exit rather than
 * cached.
 */
#include "ui/battle/UIBtnLumivell.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

HUDTextInfo* UIBtnLumivell::TextInfo() const
{
    return GetGameObject()->GetComponentInChildren<HUDTextInfo>(true);
}

void UIBtnLumivell::Initialize()
{
    Hide();
}

void UIBtnLumivell::OnPointerDown(PointerEventData& /*eventData*/)
{
    Scene::FmodExtensions::SafePlayOneShot(Brasswick::Sound::SoundLibrary::attached.Get(), kSound);
    InputEvents::OnDispatchLumivellClickDown.Dispatch();
}

void UIBtnLumivell::OnPointerUp(PointerEventData& /*eventData*/)
{
    Scene::FmodExtensions::SafePlayOneShot(Brasswick::Sound::SoundLibrary::attached.Get(), kSound);
    InputEvents::OnDispatchLumivellClickUp.Dispatch();
}

void UIBtnLumivell::OnPointerEnter(PointerEventData& eventData)
{
    UIBtn::OnPointerEnter(eventData);
    HUDTextInfo* text = TextInfo();
    if (!text) return;
    // Translated on each hover, so a language change shows the next time the pointer enters.
    text->SetLine1(LocalizationManager::Translate(kTermDescription), Color{1.0f, 1.0f, 1.0f, 1.0f});
    text->ShowLine1(-1.0f);
}

void UIBtnLumivell::OnPointerExit(PointerEventData& eventData)
{
    UIBtn::OnPointerExit(eventData);
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

} // namespace Cindral::Dungeon::UI
