/*
 * Turns clicks on the button into steps of the story popup above it in the hierarchy, and fades
 * the button's background in and out. A click first looks up the parts still missing, then either
 * completes the message in progress or validates it, never both. Show and Hide fade the same
 * image, so each stops the fade already running on it before starting its own.
 */
#include "ui/UITutoStoryBtnNext.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/StoryManager.h"
#include "ui/UIStoryMessage.h"
#include "ui/UITweenExtension.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::UI {

namespace {
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using ControllerManager = Dungeon::UI::ControllerManager;
constexpr float kFade = 0.3f;
} // namespace

void UITutoStoryBtnNext::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    bgPath = fields.GetString("bg", bgPath);
    alpha = fields.GetFloat("alpha", alpha);
}

void UITutoStoryBtnNext::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "bg", bgPath, "Image");
}

void UITutoStoryBtnNext::Awake()
{
    FindParts();
}

// Fills only the pointers that are still null, so a click can call it again to pick up what Awake
// did not find. The message view is read from the manager, so the manager has to be looked up
// first.
void UITutoStoryBtnNext::FindParts()
{
    if (!bg) bg = bgPath.empty() ? GetGameObject()->GetComponent<Image>() : ChildPath::Find<Image>(*GetGameObject(), bgPath);
    if (!dialogStoryManager) dialogStoryManager = GetGameObject()->GetComponentInParent<Dungeon::UI::StoryManager>(true);
    if (!stroyMessage && dialogStoryManager) stroyMessage = dialogStoryManager->uiStoryMessage;
}

void UITutoStoryBtnNext::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    OnClick();
}

void UITutoStoryBtnNext::OnClick()
{
    FindParts();
    if (!dialogStoryManager || !dialogStoryManager->InProgress() || !stroyMessage) return;
    if (stroyMessage->InProgress()) {
        stroyMessage->DirectDisplay();
        dialogStoryManager->StopAllRoutines();
        return;
    }
    // With a pointer, clicks validate the first two of three messages and do nothing on the third;
    // with a gamepad the third is validated too.
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD ||
        !dialogStoryManager->IsLastMessage()) {
        stroyMessage->Validate();
    }
}

void UITutoStoryBtnNext::Show()
{
    GetGameObject()->SetActive(true);
    if (!bg) return;
    Brasswick::Engine::Tweens::KillByTarget(bg);
    bg->SetAlpha(0.0f);
    Dungeon::UI::UITweenExtension::DOFade(*bg, alpha, kFade);
}

void UITutoStoryBtnNext::Hide()
{
    if (!bg) {
        GetGameObject()->SetActive(false);
        return;
    }
    Brasswick::Engine::Tweens::KillByTarget(bg);
    // The fade ends after this call has returned, so the callback holds a reference that reads
    // null if the object was destroyed meanwhile.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> owner(GetGameObject());
    Dungeon::UI::UITweenExtension::DOFade(*bg, 0.0f, kFade)->OnComplete([owner] {
        if (auto* live = owner.Get()) live->SetActive(false);
    });
}

} // namespace Cindral::UI
