/*
 * Shows one troop blueprint on a state button and passes clicks on to its own listeners. Enabling
 * wires the button's click event to OnClicked, which raises `onClicked` with this node, and
 * disabling unwires it. Refresh copies name, tier, portrait and unlock state from the blueprint;
 * nothing here calls it, so the owner must do so after a change.
 */
#include "hub/UIStarholdTechTreeTroop.h"

#include "entities/EntityControllableDataBase.h"
#include "hub/TroopBlueprint.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Dungeon::UI::UIStateButton;

void UIStarholdTechTreeTroop::OnEnable()
{
    UIStateButtonEffect::OnEnable();
    Listen(true);
}

void UIStarholdTechTreeTroop::OnDisable()
{
    // Undoes OnEnable in reverse order, dropping the click before the base class shuts down.
    Listen(false);
    UIStateButtonEffect::OnDisable();
}

void UIStarholdTechTreeTroop::Listen(bool on)
{
    // Prevents wiring the handler twice, or removing one that was not wired.
    if (on == listening) return;
    UIStateButton* button = Button();
    // `listening` stays unchanged without a button, so the next enable tries again.
    if (!button) return;
    button->OnClicked.Wire(on, {this, &UIStarholdTechTreeTroop::OnClicked});
    listening = on;
}

void UIStarholdTechTreeTroop::Refresh()
{
    if (!troopBlueprint) return;
    // A blueprint without a troop skips name and portrait, but the button state below is still
    // set.
    if (const auto& troop = troopBlueprint->troop) {
        if (Brasswick::Engine::Label* label = NamePopup()) {
            // The text is the translated unit name, a space, then the level term formatted with
            // the tier, such as 2.
            label->SetText(Brasswick::Engine::LocalizationManager::Translate(troop->unitName) + " " +
                           Boot::I2LocalizationManager::TranslateAndFormat("Canticle/CanticleLevel", {troopBlueprint->tier}));
        }
        if (Brasswick::Engine::Image* image = Portrait()) {
            image->SetSpriteByName(troop->sprAvatar);
            image->SetMaterialName(troop->matAvatar);
        }
    }
    if (UIStateButton* button = Button()) {
        button->SetState(troopBlueprint->IsUnlocked() ? UIStateButton::STATE::NORMAL : UIStateButton::STATE::DISABLE);
    }
}

void UIStarholdTechTreeTroop::OnClicked()
{
    // Passes the node itself, so one listener can serve many nodes and read the blueprint from the
    // argument.
    onClicked.Invoke(this);
}

Brasswick::Engine::Image* UIStarholdTechTreeTroop::Portrait() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), portrait);
}

Brasswick::Engine::Label* UIStarholdTechTreeTroop::NamePopup() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), namePopup);
}

void UIStarholdTechTreeTroop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base class reads its own fields first, among them the path of the state button.
    UIStateButtonEffect::LoadFields(fields);
    // Unlike the paths below, the blueprint has no fallback to its current value.
    troopBlueprint = fields.GetAsset<TroopBlueprint>("troopBlueprint");
    portrait = fields.GetString("portrait", portrait);
    namePopup = fields.GetString("namePopup", namePopup);
}

void UIStarholdTechTreeTroop::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "portrait", portrait, "Image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "namePopup", namePopup, "Label");
}

} // namespace Cindral::Hub
