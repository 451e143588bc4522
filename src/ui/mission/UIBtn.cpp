/*
 * Drives a button's look from pointer events: its tint, its alpha and its pair of borders. The
 * pointer handlers ask IsInteractable before they repaint through Paint and Borders. The parts are
 * stored as child paths and resolved on each call, so an image or border that is not found just
 * leaves that step out.
 */
#include "ui/mission/UIBtn.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIFields.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBtn::UIBtn() = default;
UIBtn::~UIBtn() = default;

void UIBtn::LoadFields(const FieldReader& fields)
{
    colorDisabled = UIFields::ReadColor(fields, "colorDisabled", colorDisabled);
    colorNormal = UIFields::ReadColor(fields, "colorNormal", colorNormal);
    image = fields.GetString("image", image);
    button = fields.GetString("button", button);
    borderNormal = fields.GetString("borderNormal", borderNormal);
    borderHover = fields.GetString("borderHover", borderHover);
}

void UIBtn::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "image", image, "image");
    ChildPath::Check<Selectable>(fields, owner, "button", button, "button");
    ChildPath::Check<Image>(fields, owner, "borderNormal", borderNormal, "image");
    ChildPath::Check<Image>(fields, owner, "borderHover", borderHover, "image");
}

Image* UIBtn::GetImage() const { return ChildPath::Find<Image>(*GetGameObject(), image); }
Image* UIBtn::GetBorderNormal() const { return ChildPath::Find<Image>(*GetGameObject(), borderNormal); }
Image* UIBtn::GetBorderHover() const { return ChildPath::Find<Image>(*GetGameObject(), borderHover); }

Selectable* UIBtn::GetButton() const
{
    return button.empty() ? GetGameObject()->GetComponent<Selectable>()
                          : ChildPath::Find<Selectable>(*GetGameObject(), button);
}

void UIBtn::Paint(const Color& color, float alpha) const
{
    // Only red, green and blue come from the given colour; its own alpha is ignored. A colorNormal
    // with alpha 1 is still painted at 0.8 when idle.
    if (Image* picture = GetImage()) picture->SetColor({color.r, color.g, color.b, alpha});
}

void UIBtn::Borders(bool hover) const
{
    if (Image* normal = GetBorderNormal()) normal->GetGameObject()->SetActive(!hover);
    if (Image* over = GetBorderHover()) over->GetGameObject()->SetActive(hover);
}

void UIBtn::Awake()
{
    Paint(colorNormal, kAlphaIdle);
    Borders(false);
}

void UIBtn::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIBtn::Show()
{
    GetGameObject()->SetActive(true);
}

bool UIBtn::IsInteractable() const
{
    const Selectable* selectable = GetButton();
    // The control's state wins over the local flag, so a change made directly on the Selectable is
    // seen here too.
    return selectable ? selectable->Interactable() : interactable;
}

void UIBtn::SetInteractable(bool value)
{
    // Stored even when a Selectable exists, so IsInteractable still has the last value set here if
    // no control is found.
    interactable = value;
    if (Selectable* selectable = GetButton()) selectable->SetInteractable(value);
    Paint(value ? colorNormal : colorDisabled, kAlphaIdle);
}

void UIBtn::OnPointerEnter(PointerEventData& /*eventData*/)
{
    if (!IsInteractable()) return;
    Borders(true);
    Paint(colorNormal, kAlphaLit);
}

void UIBtn::OnPointerExit(PointerEventData& /*eventData*/)
{
    // Comes before the interactable test, so a button disabled while hovered still closes the
    // tooltip.
    if (UIMouseInfo* tooltip = UIManager::GetUI<UIMouseInfo>()) tooltip->Hide();
    if (!IsInteractable()) return;
    Borders(false);
    Paint(colorNormal, kAlphaIdle);
}

void UIBtn::OnPointerClick(PointerEventData& /*eventData*/)
{
    // A click here only relights the image; a derived button overrides this handler to act on it.
    if (!IsInteractable() || !GetImage()) return;
    Paint(colorNormal, kAlphaLit);
}

} // namespace Cindral::Dungeon::UI
