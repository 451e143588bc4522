/*
 * Fills one list row from an IUIBuff. Child paths are loaded and checked through one field table
 * laid out like the PART enum, and the accessors resolve their path when called. SetBuff reads the
 * item during the call and keeps no reference to it, so a caller may pass a short-lived adapter.
 */
#include "ui/mission/UIBuffInfo.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "ui/mission/IUIBuff.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

namespace {

// Indexed by PART: an entry must stand at its enum value, or its path lands in another part's
// slot. "remainingTurn" is entry 3, so it loads into paths[3], which RemainingTurn reads as
// paths[REMAINING_TURN].
constexpr ChildPath::Field kFields[UIBuffInfo::PART_COUNT] = {
    ChildPath::Holding<Image>("icon", "image"),
    ChildPath::Holding<Label>("buffName", "label"),
    ChildPath::Holding<Label>("buffDescription", "label"),
    ChildPath::Holding<Label>("remainingTurn", "label"),
    ChildPath::Holding<Image>("remainingTurnIcon", "image"),
    ChildPath::Holding<Brasswick::UI::UiButton>("btnGamepad", "UiButton"),
};

// Takes null, so SetBuff can pass a lookup result without testing it.
void Shown(Brasswick::Engine::Component* part, bool shown)
{
    if (part) part->GetGameObject()->SetActive(shown);
}

} // namespace

void UIBuffInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    ChildPath::Load(fields, kFields, paths.data());
}

void UIBuffInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStateButton::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

Image* UIBuffInfo::Icon() const { return ChildPath::Find<Image>(*GetGameObject(), paths[ICON]); }
Label* UIBuffInfo::BuffName() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }
Label* UIBuffInfo::BuffDescription() const { return ChildPath::Find<Label>(*GetGameObject(), paths[DESCRIPTION]); }
Label* UIBuffInfo::RemainingTurn() const { return ChildPath::Find<Label>(*GetGameObject(), paths[REMAINING_TURN]); }
Image* UIBuffInfo::RemainingTurnIcon() const
{
    return ChildPath::Find<Image>(*GetGameObject(), paths[REMAINING_TURN_ICON]);
}
Brasswick::UI::UiButton* UIBuffInfo::BtnGamepad() const
{
    return ChildPath::Find<Brasswick::UI::UiButton>(*GetGameObject(), paths[BTN_GAMEPAD]);
}
Brasswick::Engine::Selectable* UIBuffInfo::GamepadSelectable() const
{
    Brasswick::UI::UiButton* button = BtnGamepad();
    return button ? button->Selectable() : nullptr;
}

void UIBuffInfo::SetBuff(IUIBuff& buff)
{
    if (Label* name = BuffName()) name->SetRichText(buff.GetName());
    if (Label* description = BuffDescription()) description->SetRichText(buff.GetDescription());
    if (Image* icon = Icon()) {
        const std::optional<std::string> sprite = buff.GetIcon();
        if (sprite) {
            icon->SetSpriteByName(*sprite);
        } else {
            // Drops the sprite left by the item this pooled row showed before.
            icon->SetSprite(nullptr);
        }
        // No blank square for an item without icon.
        icon->GetGameObject()->SetActive(sprite.has_value());
    }
    const int turns = buff.GetNbTurn();
    // A count shows only when it is at least 1 and the behaviour is not BASE_ATTACK. With
    // END_TURN, 3 turns show "3", while 0 or the -1 of an adapter without a buff hides both label
    // and icon; with BASE_ATTACK even 3 stays hidden.
    const bool counted = buff.GetDecreaseBehaviour() != Data::Buff::DECREASE_BEHAVIOUR::BASE_ATTACK && turns >= 1;
    Label* remaining = RemainingTurn();
    Shown(remaining, counted);
    Shown(RemainingTurnIcon(), counted);
    // A hidden label keeps its old text, which the next counted fill overwrites.
    if (counted && remaining) remaining->SetRichText(std::to_string(turns));
}

} // namespace Cindral::Dungeon::UI
