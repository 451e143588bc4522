/*
 * Turns a completed press of the state button into a sound and the end-turn event, and shows a
 * text panel while the pointer is over the button. The object starts inactive, because Initialize
 * hides it; UIBtnDelay::Refresh switches it on and off. The press comes through OnPressed, while
 * the pointer handlers deal with the text alone, so a click hides the panel without ending the
 * turn itself.
 */
#include "ui/battle/UIBtnEndTurn.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBtnEndTurn::UIBtnEndTurn() = default;
UIBtnEndTurn::~UIBtnEndTurn() = default;

void UIBtnEndTurn::LoadFields(const FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    hudTextInfo = fields.GetString("hudTextInfo", hudTextInfo);
}

void UIBtnEndTurn::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<HUDTextInfo>(fields, *GetGameObject(), "hudTextInfo", hudTextInfo, "floating text panel");
}

HUDTextInfo* UIBtnEndTurn::TextInfo() const
{
    return ChildPath::Find<HUDTextInfo>(*GetGameObject(), hudTextInfo);
}

void UIBtnEndTurn::PlayPressSound(const UIStateButton* button)
{
    // Without a state button the normal press sound is chosen. The state picks the sound and
    // nothing else: both Pressed methods raise their event even when it is DISABLE.
    const bool impossible = button && button->GetState() == UIStateButton::STATE::DISABLE;
    Scene::FmodExtensions::SafePlayOneShot(Brasswick::Sound::SoundLibrary::attached.Get(),
                                           impossible ? UIBtnDelay::kSoundImpossible : UIBtnDelay::kSoundPressed);
}

void UIBtnEndTurn::Subscribe(UIStateButton& button)
{
    button.OnPressed.Add({this, &UIBtnEndTurn::Pressed});
}

void UIBtnEndTurn::Unsubscribe(UIStateButton& button)
{
    button.OnPressed.Remove({this, &UIBtnEndTurn::Pressed});
}

void UIBtnEndTurn::Initialize()
{
    Hide();
}

void UIBtnEndTurn::Hide()
{
    GetGameObject()->SetActive(false);
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

void UIBtnEndTurn::Pressed()
{
    PlayPressSound(Button());
    InputEvents::OnBtnEndTurnClicked.Dispatch();
}

void UIBtnEndTurn::OnPointerEnter(PointerEventData& /*eventData*/)
{
    // Looked up again at each hover, so a button without a text panel simply shows none.
    HUDTextInfo* text = TextInfo();
    if (!text) return;
    text->SetLine1(LocalizationManager::Translate(kTermEnd), Color{1.0f, 1.0f, 1.0f, 1.0f});
    text->ShowLine1(-1.0f);
}

void UIBtnEndTurn::OnPointerExit(PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

void UIBtnEndTurn::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

} // namespace Cindral::Dungeon::UI
