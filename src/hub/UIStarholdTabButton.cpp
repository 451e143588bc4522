/*
 * Drives one tab button: its sprite, its text colour and the request to show its page. Pointer
 * events change the looks only while the tab is not selected, and a click passes the page to a tab
 * handler higher in the hierarchy. The click leaves the selected flag alone; Select and UnSelect
 * set looks and flag together. The page is stored as a path by LoadFields and resolved in Awake.
 */
#include "hub/UIStarholdTabButton.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/IUIStarholdTabHandler.h"
#include "hub/UIStarholdTab.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIObjectPath.h"

#include <algorithm>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::Color;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

Brasswick::Engine::Image* UIStarholdTabButton::ButtonImage() const
{
    return GetGameObject()->GetComponent<Brasswick::Engine::Image>();
}

Brasswick::Engine::Label* UIStarholdTabButton::ButtonText() const
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    // Searches each child's subtree in order, so a label on the button's own object is not taken.
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (auto* label = object->GetChild(i)->GetComponentInChildren<Brasswick::Engine::Label>(true)) return label;
    }
    return nullptr;
}

void UIStarholdTabButton::SetLooks(const std::string& sprite, const Color& textColor)
{
    if (Brasswick::Engine::Image* image = ButtonImage()) image->SetSpriteByName(sprite);
    if (Brasswick::Engine::Label* text = ButtonText()) text->SetColor(textColor);
}

void UIStarholdTabButton::Select()
{
    SetLooks(selectedSprite, kBlack);
    selected = true;
}

void UIStarholdTabButton::UnSelect()
{
    SetLooks(normalSprite, colorDefault);
    selected = false;
}

void UIStarholdTabButton::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // Hover text is white whatever `colorDefault` is, while a selected tab has black text on the
    // same sprite.
    if (!selected) SetLooks(selectedSprite, kWhite);
}

void UIStarholdTabButton::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // UnSelect serves here as a reset to the normal look; the flag is already false.
    if (!selected) UnSelect();
}

void UIStarholdTabButton::OnPointerDown(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (selected) return;
    Color faded = colorDefault;
    // Half the alpha scale is taken off and clamped at zero: 1.0 becomes 0.5, and 0.3 becomes 0
    // rather than -0.2.
    faded.a = std::max(0.0f, faded.a - 0.5f);
    SetLooks(selectedSprite, faded);
}

void UIStarholdTabButton::OnPointerUp(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!selected) UnSelect();
}

void UIStarholdTabButton::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // A click on the selected tab neither plays the sound nor asks for the page again.
    if (selected) return;
    if (!clickEvent.empty()) Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), clickEvent);
    Brasswick::Engine::GameObject* parent = GetGameObject()->Parent();
    // The search starts at the parent, so a handler on the button's own object is not considered.
    IUIStarholdTabHandler* handler = parent ? parent->GetComponentInParent<IUIStarholdTabHandler>(true) : nullptr;
    if (handler) handler->SelectTab(tabAssociated.Get());
}

void UIStarholdTabButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    tabPath = fields.GetString("tabAssociated", tabPath);
    normalSprite = fields.GetString("normalSprite", normalSprite);
    selectedSprite = fields.GetString("selectedSprite", selectedSprite);
    colorDefault = Brasswick::Engine::UIFields::ReadColor(fields, "colorDefault", colorDefault);
    clickEvent = fields.GetString("clickEvent", clickEvent);
}

void UIStarholdTabButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    if (tabPath.empty()) return;
    Brasswick::Engine::GameObject* page = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), tabPath);
    // The check after this one dereferences `page`, so it relies on Fail not returning.
    if (!page) fields.Fail("tabAssociated", "no object '" + tabPath + "' in the scene");
    if (!page->GetComponent<UIStarholdTab>()) fields.Fail("tabAssociated", "object '" + tabPath + "' has no UIStarholdTab");
}

void UIStarholdTabButton::Awake()
{
    // With no path, a page already assigned from code is kept.
    if (tabPath.empty()) return;
    if (Brasswick::Engine::GameObject* page = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), tabPath)) {
        if (auto* tab = page->GetComponent<UIStarholdTab>()) tabAssociated = tab;
    }
}

} // namespace Cindral::Hub
