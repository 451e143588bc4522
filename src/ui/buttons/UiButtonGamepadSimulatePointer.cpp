/*
 * Turns a pad button's select, deselect and submit into pointer enter, exit and click on another
 * object. OnGamepadEvent drops other events, finds the object through the virtual Target, and
 * offers the event to one of three static Custom routines. Those return true when a component they
 * know has taken the event; on false the generic pointer handler is executed instead.
 * PointerEventData is built afresh for each event, and this class keeps no hover state between a
 * select and the deselect that follows.
 */
#include "ui/buttons/UiButtonGamepadSimulatePointer.h"

#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdDeploymentPointer.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdMissionListButton.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIExploEventActionGlyph.h"
#include "ui/mission/UIExploEventActionText.h"
#include "ui/mission/UIExploEventActionTextEnd.h"
#include "ui/mission/UISkillButton.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ExecuteEvents;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::PointerEventData;
using Brasswick::UI::UiButton;

// Virtual so that a subclass can find the object another way while the event handling stays here.
GameObject* UiButtonGamepadSimulatePointer::Target()
{
    return simulateObject.AtPath(*this, "UiButtonGamepadSimulatePointer", "simulateObject");
}

void UiButtonGamepadSimulatePointer::OnGamepadEvent(UiButton& button, UiButton::EVENT event)
{
    // Filtered before Target runs, so an event of no interest never triggers a lookup.
    if (event != UiButton::EVENT::ON_SELECT && event != UiButton::EVENT::ON_DESELECT && event != UiButton::EVENT::ON_SUBMIT) {
        return;
    }
    GameObject* target = Target();
    // needActive is tested anew at each event, deselect and submit included, so an inactive object
    // hears none of the three.
    if (!target || (needActive && !target->ActiveInHierarchy())) return;
    PointerEventData data(Brasswick::Engine::EventSystem::Current());
    switch (event) {
    case UiButton::EVENT::ON_DESELECT:
        if (!CustomDeselect(*target, data)) {
            ExecuteEvents::Execute(target, data, &Brasswick::Engine::IPointerExitHandler::OnPointerExit);
        }
        break;
    case UiButton::EVENT::ON_SELECT:
        if (!CustomSelect(*target, data)) {
            ExecuteEvents::Execute(target, data, &Brasswick::Engine::IPointerEnterHandler::OnPointerEnter);
        }
        break;
    case UiButton::EVENT::ON_SUBMIT:
        // Only submit asks whether the button is interactable; select and deselect reach the
        // target even from a button that is not.
        if (!button.IsInteractable()) break;
        if (!CustomSubmit(*target, data)) {
            ExecuteEvents::Execute(target, data, &Brasswick::Engine::IPointerClickHandler::OnPointerClick);
        }
        break;
    default: break;
    }
}

// Event choices highlight through their own pointer routines, so a choice the pad focuses
// looks and sounds as one the mouse is over.
bool UiButtonGamepadSimulatePointer::CustomSelect(GameObject& target, PointerEventData& data)
{
    // The first matching component wins and ends the search, so the order of these tests matters
    // on an object that carries more than one of them.
    if (auto* text = target.GetComponent<UIExploEventActionText>()) {
        text->OnPointerEnter(data);
        return true;
    }
    if (auto* end = target.GetComponent<UIExploEventActionTextEnd>()) {
        end->OnPointerEnter(data);
        return true;
    }
    // This kind still gets the generic enter handler, but a position has to be written into the
    // data first, because no mouse supplied one. CustomDeselect has no branch for it, so its exit
    // takes the generic path.
    if (target.GetComponent<Hub::UIStarholdDeploymentPointer>()) {
        // A marker on a canvas is where its rectangle is on the screen (a screen-space canvas's
        // world units are already pixels); anything else goes through the hub's UI camera.
        if (const auto* rect = target.GetComponent<Brasswick::Engine::RectTransform>()) {
            data.position = rect->ScreenRect().Center();
        } else {
            const Brasswick::Engine::Camera* camera = Hub::UIStarholdCamera::GetCamera();
            // Without a camera no position can be worked out; false makes the caller send the
            // enter with the position left as it was built.
            if (!camera) return false;
            const glm::vec3 screen = camera->WorldToScreenPoint(target.GetTransform().Position());
            data.position = {screen.x, screen.y};
        }
        ExecuteEvents::Execute(&target, data, &Brasswick::Engine::IPointerEnterHandler::OnPointerEnter);
        return true;
    }
    if (auto* commander = target.GetComponent<Hub::UIStarholdDeployForgewright>()) {
        commander->Select();
        return true;
    }
    return false;
}

// Counterpart of CustomSelect: a component entered through its own routine there is left through
// its own routine here, so a kind added to one usually needs a branch in the other.
bool UiButtonGamepadSimulatePointer::CustomDeselect(GameObject& target, PointerEventData& data)
{
    if (auto* text = target.GetComponent<UIExploEventActionText>()) {
        text->OnPointerExit(data);
        return true;
    }
    if (auto* end = target.GetComponent<UIExploEventActionTextEnd>()) {
        end->OnPointerExit(data);
        return true;
    }
    if (auto* commander = target.GetComponent<Hub::UIStarholdDeployForgewright>()) {
        commander->Unselect();
        return true;
    }
    return false;
}

// Knows more kinds than the other two routines: glyph, mission, troop slot and skill widgets have
// their own press call, yet their enter and exit stay generic. UIStarholdDeployForgewright is the
// reverse: selected by its own call, clicked generically.
bool UiButtonGamepadSimulatePointer::CustomSubmit(GameObject& target, PointerEventData& data)
{
    if (auto* text = target.GetComponent<UIExploEventActionText>()) {
        text->OnPointerClick(data);
        return true;
    }
    if (auto* glyph = target.GetComponent<UIExploEventActionGlyph>()) {
        glyph->TriggerPress();
        return true;
    }
    if (auto* end = target.GetComponent<UIExploEventActionTextEnd>()) {
        end->OnPointerClick(data);
        return true;
    }
    if (auto* giver = target.GetComponent<Hub::UIStarholdMissionGiverButton>()) {
        giver->TriggerPress();
        return true;
    }
    if (auto* mission = target.GetComponent<Hub::UIStarholdMissionListButton>()) {
        mission->OnPressGamepad();
        return true;
    }
    if (auto* slot = target.GetComponent<Hub::UIStarholdDeployTroopSlot>()) {
        slot->AddWithGamepad();
        return true;
    }
    if (auto* skill = target.GetComponent<UISkillButton>()) {
        skill->TriggerPress();
        return true;
    }
    return false;
}

// The present values are passed as defaults, so an absent field keeps what the member already
// held.
void UiButtonGamepadSimulatePointer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    simulateObject.path = fields.GetString("simulateObject", simulateObject.path);
    needActive = fields.GetBool("needActive", needActive);
}

} // namespace Cindral::Dungeon::UI
