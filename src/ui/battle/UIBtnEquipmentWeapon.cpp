/*
 * Passes a bound skill on to the weapon spirit's gauge and answers a click on a button that cannot
 * be pressed with a sound. Binding runs through SetSkill, which looks up the slot frame each time
 * it needs it. Pointer and gamepad take separate ways in, but both end in the same check for the
 * sound.
 */
#include "ui/battle/UIBtnEquipmentWeapon.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/battle/UIWeapon.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIWeapon* UIBtnEquipmentWeapon::GetUiWeapon() const
{
    if (UIWeapon* set = uiWeapon.Get()) return set;
    return GetGameObject()->GetComponentInParent<UIWeapon>(true);
}

void UIBtnEquipmentWeapon::SetSkill(Data::ISkill* value)
{
    // The base goes first, so GetEquipment is asked only after the new skill is bound. A null
    // skill still reaches the base but leaves the gauge as it was.
    UIBtnEquipment::SetSkill(value);
    Data::IEquipment* item = GetEquipment();
    if (!value || !item) return;
    const auto vessant = item->Get<Data::EquipmentBehaviourVessant>();
    if (!vessant) return;
    if (UIWeapon* frame = GetUiWeapon()) frame->SetVessantWeapon(item, vessant.get(), value);
    else Log::Warning("[UIBtnEquipmentWeapon] '" + GetGameObject()->Name() + "': no slot frame for the weapon spirit's gauge");
}

void UIBtnEquipmentWeapon::PlayImpossibleIfNotPressable() const
{
    if (!IsInteractable()) {
        Cindral::Scene::FmodExtensions::SafePlayOneShot(Brasswick::Sound::SoundLibrary::attached.Get(), kSoundImpossible);
    }
}

void UIBtnEquipmentWeapon::OnPointerClick(PointerEventData* eventData)
{
    // A button with nothing bound (or whose unit is gone) is an empty slot.
    if (InMeta() || !GetSkill()) return;
    UIBtnEquipment::OnPointerClick(eventData);
    PlayImpossibleIfNotPressable();
}

void UIBtnEquipmentWeapon::GamepadClick()
{
    if (InMeta() || isDisabled) return;
    Data::ISkill* bound = GetSkill();
    if (!bound) return;
    // Raised even when the button is not interactable; the sound that follows is then the player's
    // answer.
    RaiseClick(*bound);
    PlayImpossibleIfNotPressable();
}

} // namespace Cindral::Dungeon::UI
