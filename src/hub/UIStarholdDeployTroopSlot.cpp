/*
 * Lets the player choose how many units of one troop kind to deploy. Setup binds the record and
 * the owner's callbacks, wires the plus and minus buttons and sets the count to zero. Add, Remove
 * and AddWithGamepad change quantity and end in Refresh, which redraws the slot, updates the
 * button states and then calls onUpdate. Costs and the list of units are worked out from quantity
 * on request, so that count is the one state to keep right.
 */
#include "hub/UIStarholdDeployTroopSlot.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/EntityData.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"

#include <string>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

void SetShown(GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

// Widgets are found by path on each call and can be null, so every use below tests the result
// first.
Image* UIStarholdDeployTroopSlot::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
Image* UIStarholdDeployTroopSlot::Border() const { return ChildPath::Find<Image>(*GetGameObject(), border); }
Image* UIStarholdDeployTroopSlot::Locker() const { return ChildPath::Find<Image>(*GetGameObject(), locker); }
Label* UIStarholdDeployTroopSlot::Number() const { return ChildPath::Find<Label>(*GetGameObject(), number); }
Label* UIStarholdDeployTroopSlot::Cost() const { return ChildPath::Find<Label>(*GetGameObject(), cost); }
Brasswick::Engine::Button* UIStarholdDeployTroopSlot::AddButton() const
{
    return ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), add);
}
Brasswick::Engine::Button* UIStarholdDeployTroopSlot::RemoveButton() const
{
    return ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), remove);
}
UIStarholdCostHandler* UIStarholdDeployTroopSlot::CostHandler() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandler);
}
GameObject* UIStarholdDeployTroopSlot::CognitionCostContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), cognitionCostContainer);
}
GameObject* UIStarholdDeployTroopSlot::BtnGamepad() const { return ChildPath::FindObject(*GetGameObject(), btnGamepad); }

// Call this before the slot is used. The callbacks may be empty: without canAdd nothing can be
// added, while the others are simply not called.
void UIStarholdDeployTroopSlot::Setup(std::shared_ptr<Hub::EntityData> record, std::function<bool()> canAdd,
                                      std::function<void()> update,
                                      std::function<void(const std::shared_ptr<Hub::EntityData>&)> added,
                                      std::function<void(const std::shared_ptr<Hub::EntityData>&)> removed)
{
    entityData = std::move(record);
    CanAdd = std::move(canAdd);
    onUpdate = std::move(update);
    onAdd = std::move(added);
    onRemove = std::move(removed);
    if (Image* frame = Border()) {
        // The frame's present sprite must be saved before it is replaced, because UpdateState puts
        // it back once the count leaves zero.
        normalBorder = frame->SpriteName();
        frame->SetSpriteByName(disabledBorder);
    }
    if (auto* plus = AddButton()) {
        // Old listeners are dropped first; otherwise a second Setup would make one click add two
        // units.
        plus->OnClick().RemoveAllListeners();
        plus->OnClick().AddListener([this] { Add(); });
    }
    if (auto* minus = RemoveButton()) {
        minus->OnClick().RemoveAllListeners();
        minus->OnClick().AddListener([this] { Remove(); });
    }
    quantity = 0;
    if (Image* shown = Locker()) shown->GetGameObject()->SetActive(false);
    if (UIStarholdCostHandler* handler = CostHandler()) handler->GetGameObject()->SetActive(true);
    if (GameObject* pips = CognitionCostContainer()) {
        const auto& definition = entityData ? entityData->baseData : nullptr;
        pips->SetActive(definition && definition->IsTroop());
        // Going from the last child to the first keeps the remaining indices valid even if a child
        // leaves the list as it is destroyed.
        for (std::size_t index = pips->ChildCount(); index > 0; --index) {
            if (GameObject* child = pips->GetChild(index - 1)) GameObject::Destroy(child);
        }
        // One pip is made per point of cognition cost: 3 gives three pips. A cost below 1, or no
        // record, hides the container.
        const int cognition = entityData ? entityData->GetDeploymentCognitionCost() : 0;
        if (cognition < 1) {
            pips->SetActive(false);
        } else {
            pips->SetActive(true);
            Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
            // Without a running application or a template name the loop does not start, and the
            // container is shown with no new pips.
            for (int made = 0; app && !prefabCognitionCost.empty() && made < cognition; ++made) {
                app->Scenes().Instantiate(prefabCognitionCost, pips);
            }
        }
    }
    // Comes last because it ends by calling onUpdate, and the owner should then find the slot
    // fully set up.
    Refresh();
}

// Passes the context on to the gamepad button's constraint; a slot without that button or
// constraint ignores the call.
void UIStarholdDeployTroopSlot::SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    GameObject* button = BtnGamepad();
    if (auto* constraint = button ? button->GetComponent<Brasswick::UI::UiButtonConstraintContext>() : nullptr) {
        constraint->SetGameContext(context);
    }
}

// Redraws everything that depends on the record or the count. Without a definition both costs read
// 0 and the portrait keeps its present sprite.
void UIStarholdDeployTroopSlot::Refresh()
{
    const auto& definition = entityData ? entityData->baseData : nullptr;
    if (Image* image = Portrait(); image && definition) image->SetSpriteByName(definition->sprAvatar);
    if (Label* label = Number()) label->SetText(std::to_string(quantity));
    if (Label* label = Cost()) label->SetText(std::to_string(definition ? definition->deploymentCost : 0));
    if (UIStarholdCostHandler* handler = CostHandler()) {
        handler->Initialize(definition ? definition->GetMissionDeploymentCost() : 0, false, true, false, false, {});
    }
    UpdateState();
    // The owner is told after the slot has been updated, so whatever it reads back here is already
    // the new count.
    if (onUpdate) onUpdate();
}

void UIStarholdDeployTroopSlot::UpdateState()
{
    // The owner's rule is asked again at each update, and a missing rule disables the button. The
    // answer may depend on other slots, so it can go stale until UpdateState runs again.
    if (auto* plus = AddButton()) plus->SetInteractable(CanAdd && CanAdd());
    if (auto* minus = RemoveButton()) minus->SetInteractable(quantity != 0);
    // The border shows whether any unit is chosen: the saved sprite from one unit up, the disabled
    // one at zero.
    if (Image* frame = Border()) frame->SetSpriteByName(quantity != 0 ? normalBorder : disabledBorder);
}

void UIStarholdDeployTroopSlot::Add()
{
    // The rule is tested here too, because the button state only reflects the answer at the last
    // update.
    if (!CanAdd || !CanAdd()) return;
    // onAdd runs before the count rises. Going from 2 to 3, onAdd still sees 2 in this slot, while
    // onUpdate, called from Refresh, sees 3.
    if (onAdd) onAdd(entityData);
    ++quantity;
    Refresh();
}

void UIStarholdDeployTroopSlot::Remove()
{
    // Keeps the count from going below zero, which also covers the right click, where no button
    // state stands in the way.
    if (quantity <= 0) return;
    // As in Add, the callback runs while the count still includes the unit being removed.
    if (onRemove) onRemove(entityData);
    --quantity;
    Refresh();
}

// Adds one unit with sound. Besides CanAdd it asks the window, if one is set, and a refusal from
// either ends it before any callback or sound.
void UIStarholdDeployTroopSlot::AddWithGamepad()
{
    if (window && !window->CanAddTroop(*this)) return;
    if (!CanAdd || !CanAdd()) return;
    if (onAdd) onAdd(entityData);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundAdd);
    // The selection sound belongs to the troop's definition, so it is skipped when there is none;
    // the unit is still counted.
    if (entityData && entityData->baseData) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), entityData->baseData->sfxSelectionHub);
    }
    ++quantity;
    Refresh();
}

int UIStarholdDeployTroopSlot::GetDeploymentCapacityUsed() const
{
    // Capacity grows with the count: 3 units at a deploymentCost of 2 use 6. Without a record or
    // definition it is 0.
    return entityData && entityData->baseData ? quantity * entityData->baseData->deploymentCost : 0;
}

int UIStarholdDeployTroopSlot::GetMissionCost() const
{
    // Uses GetMissionDeploymentCost and not deploymentCost, so this total and the capacity above
    // can differ for the same count.
    return entityData && entityData->baseData ? quantity * entityData->baseData->GetMissionDeploymentCost() : 0;
}

// Creates a separate record for each chosen unit on every call, so two calls give different
// objects and entityData itself is not handed out.
std::vector<std::shared_ptr<Hub::EntityData>> UIStarholdDeployTroopSlot::GetEntities() const
{
    std::vector<std::shared_ptr<Hub::EntityData>> made;
    if (!entityData) return made;
    for (int index = 0; index < quantity; ++index) {
        // A record that cannot be created is left out, so the result may be shorter than quantity.
        if (auto record = Hub::EntityData::Create(entityData->baseData)) made.push_back(std::move(record));
    }
    return made;
}

void UIStarholdDeployTroopSlot::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    // The base button handles the click first, even when the slot has no record and ignores it
    // afterwards.
    UIStateButton::OnPointerClick(eventData);
    if (!entityData) return;
    using InputButton = Brasswick::Engine::PointerEventData::InputButton;
    // A left click takes the gamepad path, so it gets the window's check and the sounds, unlike
    // the plus button, which calls Add. A right click removes a unit, and other buttons do
    // nothing.
    if (eventData.button == InputButton::Left) AddWithGamepad();
    else if (eventData.button == InputButton::Right) Remove();
}

void UIStarholdDeployTroopSlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    // The pairs hold pointers to the members, so writing through value fills this slot although
    // each pair is copied. The first entry spells out its type because the bare braces after it
    // cannot supply one.
    for (auto [name, value] : {std::pair<const char*, std::string*>{"portrait", &portrait},
                               {"border", &border},
                               {"locker", &locker},
                               {"disabledBorder", &disabledBorder},
                               {"number", &number},
                               {"cost", &cost},
                               {"add", &add},
                               {"remove", &remove},
                               {"costHandler", &costHandler},
                               {"cognitionCostContainer", &cognitionCostContainer},
                               {"goQuantity", &goQuantity},
                               {"btnGamepad", &btnGamepad}}) {
        *value = fields.GetString(name, *value);
    }
    prefabCognitionCost = fields.GetString("prefabCognitionCost", prefabCognitionCost);
    // A template name may be left empty, which means no pips; if given, the template must be
    // available.
    if (!prefabCognitionCost.empty()) fields.RequireTemplate("prefabCognitionCost", prefabCognitionCost);
}

// disabledBorder is not checked here because it is a sprite name and not a child path. The names
// must stay the same as in LoadFields.
void UIStarholdDeployTroopSlot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<Image>(fields, owner, "border", border, "Image");
    ChildPath::Check<Image>(fields, owner, "locker", locker, "Image");
    ChildPath::Check<Label>(fields, owner, "number", number, "Label");
    ChildPath::Check<Label>(fields, owner, "cost", cost, "Label");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "add", add, "Button");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "remove", remove, "Button");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "costHandler", costHandler, "UIStarholdCostHandler");
    ChildPath::CheckObject(fields, owner, "cognitionCostContainer", cognitionCostContainer);
    ChildPath::CheckObject(fields, owner, "goQuantity", goQuantity);
    ChildPath::CheckObject(fields, owner, "btnGamepad", btnGamepad);
}

void UIStarholdDeployTroopSlot::OnPointerEnter(Brasswick::Engine::PointerEventData& eventData)
{
    UIStateButton::OnPointerEnter(eventData);
    // Runs after the base button's own hover handling. The record is passed on as it is, so the
    // callback has to accept null for a slot without one.
    if (onPointerEnter) onPointerEnter(entityData);
}

} // namespace Cindral::Hub
