/*
 * Turns a button state into a background sprite and a label colour. LoadFields fills the paths,
 * sprite names and colours, and RefreshState picks a pair from them, records the state and applies
 * the pair to whichever parts are found.
 */
#include "hub/UIButtonGreen.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::UIFields;

namespace {

// Handles "." here and leaves real child paths to ChildPath. The result may be null, so callers
// test it.
template <class T>
T* Part(const Brasswick::Engine::GameObject& owner, const std::string& path)
{
    if (path == ".") return owner.GetComponent<T>();
    return ChildPath::Find<T>(owner, path);
}

} // namespace

Image* UIButtonGreen::ImgBG() const { return Part<Image>(*GetGameObject(), imgBG); }

Label* UIButtonGreen::TxtLabel() const { return Part<Label>(*GetGameObject(), txtLabel); }

void UIButtonGreen::RefreshState(STATE value)
{
    // Both pointers are set together in each case, and the default case returns, so neither is
    // null when dereferenced below.
    const std::string* sprite = nullptr;
    const Color* color = nullptr;
    switch (value) {
    case STATE::NORMAL: sprite = &sprBGNormal; color = &normalTextColor; break;
    case STATE::HIGHLIGHTED: sprite = &sprBGHighlighted; color = &highlightedTextColor; break;
    // With the default colours, PRESSED keeps the highlighted sprite and text tint but drops the
    // text alpha from 1.0 to 0.25, so only the label fades.
    case STATE::PRESSED: sprite = &sprBGHighlighted; color = &pressedTextColor; break;
    case STATE::SELECTED: sprite = &sprBGHighlighted; color = &selectedTextColor; break;
    case STATE::DISABLED: sprite = &sprBGDisabled; color = &normalTextColor; break;
    // An unlisted value changes nothing: Look() and the visuals stay at the previous state.
    default: return;
    }
    // Recorded before the parts are looked up, so Look() is right even without an image or label.
    look = value;
    if (Image* image = ImgBG()) image->SetSpriteByName(*sprite);
    if (Label* label = TxtLabel()) label->SetColor(*color);
}

void UIButtonGreen::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each read passes the current value as its fallback, so an absent field keeps the default
    // from the class.
    imgBG = fields.GetString("imgBG", imgBG);
    txtLabel = fields.GetString("txtLabel", txtLabel);
    sprBGNormal = fields.GetString("sprBGNormal", sprBGNormal);
    sprBGHighlighted = fields.GetString("sprBGHighlighted", sprBGHighlighted);
    sprBGDisabled = fields.GetString("sprBGDisabled", sprBGDisabled);
    normalTextColor = UIFields::ReadColor(fields, "normalTextColor", normalTextColor);
    highlightedTextColor = UIFields::ReadColor(fields, "highlightedTextColor", highlightedTextColor);
    pressedTextColor = UIFields::ReadColor(fields, "pressedTextColor", pressedTextColor);
    selectedTextColor = UIFields::ReadColor(fields, "selectedTextColor", selectedTextColor);
}

void UIButtonGreen::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // "." is resolved by Part and not by ChildPath, so it is left out of the path check.
    if (imgBG != ".") ChildPath::Check<Image>(fields, *GetGameObject(), "imgBG", imgBG, "Image");
    if (txtLabel != ".") ChildPath::Check<Label>(fields, *GetGameObject(), "txtLabel", txtLabel, "Label");
}

} // namespace Cindral::Hub
