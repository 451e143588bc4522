/*
 * Shows a button's actions in the controller legend and takes them away again. OnEnable subscribes
 * in one of two ways: with needControlActive the legend follows the button's selection, otherwise
 * it follows the button's return to its normal state. Both lead to SelectFill once Allowed agrees.
 * OnDisable clears the legend and unsubscribes. The legend is shared, so only slots marked for
 * update are written, and only text that is still this button's own is removed.
 */
#include "ui/UiButtonControllerHelperUpdate.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::UI::UiButton;

namespace {

// Slots count from 1 while the callers' arrays count from 0: index 0 goes to SetAction1 and index
// 7 to SetAction8. Any other number is ignored.
void SetSlot(ControllerHelper& legend, int slot, std::string text, UiButtonControllerHelperUpdate::GLOBAL_ACTION glyph)
{
    switch (slot) {
    case 1: legend.SetAction1(std::move(text), glyph); break;
    case 2: legend.SetAction2(std::move(text), glyph); break;
    case 3: legend.SetAction3(std::move(text), glyph); break;
    case 4: legend.SetAction4(std::move(text), glyph); break;
    case 5: legend.SetAction5(std::move(text), glyph); break;
    case 6: legend.SetAction6(std::move(text), glyph); break;
    case 7: legend.SetAction7(std::move(text), glyph); break;
    case 8: legend.SetAction8(std::move(text), glyph); break;
    default: break;
    }
}

} // namespace

// Looks the button up once and remembers a miss too, so a UiButton added after the first call is
// not found.
UiButton* UiButtonControllerHelperUpdate::Button()
{
    if (!looked) {
        looked = true;
        refButton = GetGameObject()->GetComponent<UiButton>();
    }
    return refButton.Get();
}

// Needs an interactable button and, if the path leads to an object, that object switched on. A
// path that finds nothing sets no condition.
bool UiButtonControllerHelperUpdate::Allowed()
{
    UiButton* button = Button();
    if (!button || !button->IsInteractable()) return false;
    Brasswick::Engine::GameObject* needed = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), needGameObjectActive);
    // Tests the object's own switch, so an inactive parent does not count.
    return !needed || needed->ActiveSelf();
}

void UiButtonControllerHelperUpdate::SelectFill()
{
    ControllerHelper* legend = ControllerManager::GetControllerHelper();
    if (!legend) return;
    for (int index = 0; index < kSlots; ++index) {
        const Slot& slot = slots[static_cast<std::size_t>(index)];
        // Unmarked slots keep what others have put there.
        if (!slot.update) continue;
        SetSlot(*legend, index + 1, Boot::I2LocalizationManager::TranslateAndFormat(slot.text), slot.action);
    }
}

void UiButtonControllerHelperUpdate::DeselectClear()
{
    ControllerHelper* legend = ControllerManager::GetControllerHelper();
    if (!legend) return;
    for (int index = 0; index < kSlots; ++index) {
        const Slot& slot = slots[static_cast<std::size_t>(index)];
        if (!slot.update) continue;
        const ControllerHelperAction shown = legend->GetAction(index + 1);
        // When the selection moves from one button to another, the new one may have filled the
        // slot already. Text and glyph must both still match, or clearing would wipe the new
        // button's entry.
        if (shown.text != Boot::I2LocalizationManager::TranslateAndFormat(slot.text) || shown.globalAction != slot.action) {
            continue;
        }
        SetSlot(*legend, index + 1, std::string(), GLOBAL_ACTION::NONE);
    }
}

void UiButtonControllerHelperUpdate::OnEventTriggered(UiButton*, UiButton::EVENT event, Brasswick::Engine::BaseEventData*)
{
    if (!Allowed()) return;
    if (event == UiButton::EVENT::ON_SELECT) SelectFill();
    else if (event == UiButton::EVENT::ON_DESELECT) DeselectClear();
}

void UiButtonControllerHelperUpdate::OnStateUpdated(UiButton::STATE state)
{
    // Other states leave the legend as it is.
    if (state == UiButton::STATE::NORMAL && Allowed()) SelectFill();
}

void UiButtonControllerHelperUpdate::OnEnable()
{
    UiButton* button = Button();
    if (!button) return;
    joined = true;
    if (needControlActive) {
        button->OnEventTriggered.Add({this, &UiButtonControllerHelperUpdate::OnEventTriggered});
        const Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
        // A button already selected when this is enabled sent its select event too early to be
        // heard, so the legend is filled here.
        if (events && events->CurrentSelectedGameObject() == GetGameObject() && Allowed()) SelectFill();
    } else {
        button->OnStateUpdated.Add({this, &UiButtonControllerHelperUpdate::OnStateUpdated});
        if (Allowed()) SelectFill();
    }
}

void UiButtonControllerHelperUpdate::OnDisable()
{
    // Runs before the joined test and without asking Allowed, so the entries go even if the button
    // can no longer be used.
    DeselectClear();
    if (!joined) return;
    joined = false;
    if (UiButton* button = refButton.Get()) {
        // Both handlers are removed although OnEnable adds only one, so this does not depend on
        // needControlActive still having its earlier value.
        button->OnEventTriggered.Remove({this, &UiButtonControllerHelperUpdate::OnEventTriggered});
        button->OnStateUpdated.Remove({this, &UiButtonControllerHelperUpdate::OnStateUpdated});
    }
}

void UiButtonControllerHelperUpdate::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current values serve as defaults, so a field the scene leaves out changes nothing.
    needControlActive = fields.GetBool("needControlActive", needControlActive);
    needGameObjectActive = fields.GetString("needGameObjectActive", needGameObjectActive);
    for (int index = 0; index < kSlots; ++index) {
        Slot& slot = slots[static_cast<std::size_t>(index)];
        // Field names count from 1: index 0 reads "updateAction1", "action1Txt" and
        // "action1Action".
        const std::string number = std::to_string(index + 1);
        slot.update = fields.GetBool("updateAction" + number, slot.update);
        slot.text = fields.GetString("action" + number + "Txt", slot.text);
        const int glyph = fields.GetInt("action" + number + "Action", static_cast<int>(slot.action));
        // Checked before the cast, so -1 is reported against its field instead of becoming an
        // invalid enum value. G_DPAD is the upper bound: a glyph added after it is refused until
        // this test is changed.
        if (glyph < 0 || glyph > static_cast<int>(GLOBAL_ACTION::G_DPAD)) {
            fields.Fail("action" + number + "Action", "unknown glyph " + std::to_string(glyph));
        }
        slot.action = static_cast<GLOBAL_ACTION>(glyph);
    }
}

void UiButtonControllerHelperUpdate::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "needGameObjectActive", needGameObjectActive);
}

} // namespace Cindral::Dungeon::UI
