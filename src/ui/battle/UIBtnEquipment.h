#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/battle/IBtnEquipment.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Selectable;
}

namespace Cindral::Dungeon::UI {

class UISkillButton;
class UIStateButton;

// A skill-bar button bound to an equipment item of type T and the skill it gives, both held
// weakly: a button whose unit is gone acts as empty. It wears the skill button face and a
// state button on its own object, decides from the skill's use checks whether it can be
// pressed (the interactable flag of its UI button), and turns hover and click into the skill
// events of the input bus.
// Scene fields: "button" (path below the object of the UI button; empty: the one on the
// object itself), "inMeleeContainer" (path of the melee mark; empty: none).
template <class T>
class UIBtnEquipment : public Brasswick::Engine::Component,
                       public IBtnEquipment,
                       public Brasswick::Engine::IPointerEnterHandler,
                       public Brasswick::Engine::IPointerExitHandler,
                       public Brasswick::Engine::IPointerClickHandler {
public:
    UIBtnEquipment();
    ~UIBtnEquipment() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
    void Initialize(Data::IEquipment* equipment, Data::ISkill* skill) override;
    void Empty() override;
    Data::ISkill* GetSkill() const override;
    void Enable() override;
    void Disable() override;
    void Focus() override;
    void Blur() override;
    void Trigger() override;
    void Refresh() override;

    // The pointer's handlers; the event may be none (shortcuts, code).
    virtual void OnPointerEnter(Brasswick::Engine::PointerEventData* eventData);
    virtual void OnPointerExit(Brasswick::Engine::PointerEventData* eventData);
    virtual void OnPointerClick(Brasswick::Engine::PointerEventData* eventData);
    virtual void SetSkill(Data::ISkill* value);

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override { OnPointerEnter(&eventData); }
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override { OnPointerExit(&eventData); }
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override { OnPointerClick(&eventData); }

    // Re-evaluates whether the button can be pressed; the held disable is not looked at.
    void UpdateButton();
    // Stores the item as T; an item of another type is refused (warned, naming the skill).
    void SetEquipment(Data::IEquipment* value);
    bool HasSkill() const { return GetSkill() != nullptr; }
    bool HasEquipement() const { return GetEquipment() != nullptr; }
    // None for no item, or one that is gone.
    T* GetEquipment() const;
    bool IsDisabled() const { return isDisabled; }
    // The button's interactable flag; false without a button.
    bool IsInteractable() const;

    Brasswick::Engine::Selectable* GetButton() const;
    Brasswick::Engine::GameObject* GetInMeleeContainer() const;
    // Both found on the button's own object on first use (warned once when missing).
    UIStateButton* StateButton();
    UISkillButton* SkillButton();

protected:
    // The click's events without the held-disable test: the aiming click, else the execution
    // of a skill that passes its checks.
    void RaiseClick(Data::ISkill& bound);
    static bool InMeta();

    bool isDisabled = false;

private:
    void SetPressable(bool pressable);
    // The item for the skill it carries (named in the warning of a wrong type).
    void StoreEquipment(Data::IEquipment* value, const Data::ISkill* forSkill);

    std::string button;
    std::string inMeleeContainer;
    std::weak_ptr<Data::IEquipment* const> equipmentHandle;
    T* equipment = nullptr;
    std::weak_ptr<Data::ISkill* const> skill;
    Brasswick::UI::UiButtonReference<UIStateButton> stateButton;
    Brasswick::UI::UiButtonReference<UISkillButton> skillButton;
    mutable bool buttonReported = false;
};

} // namespace Cindral::Dungeon::UI
