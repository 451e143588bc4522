/*
 * Turns pointer events on a UI object into one-shot sounds. The handlers share one cached button
 * lookup, choose an event path by whether the button is interactable, and pass it to PlayOneShot,
 * which drops empty paths before anything reaches FmodExtensions. LoadFields fills the paths from
 * content.
 */
#include "framework/sound/UIButtonSound.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "framework/sound/FmodExtensions.h"

namespace Brasswick::Sound {

Engine::Button* UIButtonSound::GetButton()
{
    if (!buttonLooked) {
        // Set before the lookup, so a miss is remembered as well: the warning is logged once, and
        // a button added to the object after the first pointer event is not picked up.
        buttonLooked = true;
        button = GetGameObject()->GetComponent<Engine::Button>();
        if (!button) {
            std::string message = "[UIButtonSound] no button on '";
            message += GetGameObject()->Name();
            message += "'; it plays nothing";
            Engine::Log::Warning(message);
        }
    }
    return button.Get();
}

void UIButtonSound::OnPointerClick(Engine::PointerEventData&)
{
    const Engine::Button* target = GetButton();
    if (!target) return;
    PlayOneShot(target->IsInteractable() ? clickEvent : clickDisabledEvent);
}

void UIButtonSound::OnPointerEnter(Engine::PointerEventData&)
{
    const Engine::Button* target = GetButton();
    if (target && target->IsInteractable()) PlayOneShot(enterEvent);
}

void UIButtonSound::OnPointerExit(Engine::PointerEventData&)
{
    const Engine::Button* target = GetButton();
    if (target && target->IsInteractable()) PlayOneShot(exitEvent);
}

void UIButtonSound::PlayOneShot(std::string_view eventPath)
{
    if (!eventPath.empty()) Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), eventPath);
}

void UIButtonSound::LoadFields(const Engine::FieldReader& fields)
{
    // Each path's present value is passed as the fallback for its own field.
    clickEvent = fields.GetString("clickEvent", clickEvent);
    clickDisabledEvent = fields.GetString("clickDisabledEvent", clickDisabledEvent);
    exitEvent = fields.GetString("exitEvent", exitEvent);
    enterEvent = fields.GetString("enterEvent", enterEvent);
}

} // namespace Brasswick::Sound
