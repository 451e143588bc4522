#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/battle/IBtnEquipment.h"

#include <memory>

namespace Brasswick::Engine {
class Button;
}
namespace Cindral::Dungeon::UI {
class UISkillButton;
}

namespace Cindral::Hub::UI {

// A skill button of the hub's skill bar, over the equipment type T it keeps: it shows its skill
// on the skill-button face of its object and is pressable unless disabled. Nothing happens on a
// press or a refresh: the hub shows skills, it does not use them. Emptied, it lets go of its skill
// and equipment and shows an empty slot, so a bar filled again for another unit keeps nothing of
// the last one. Built for Dungeon::Data::IEquipment.
template <class T>
class UIBtnSkill : public Brasswick::Engine::Component,
                   public Dungeon::UI::IBtnEquipment,
                   public Brasswick::Engine::IPointerEnterHandler,
                   public Brasswick::Engine::IPointerExitHandler {
public:
    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
    void Initialize(Dungeon::Data::IEquipment* equipment, Dungeon::Data::ISkill* skill) override;
    void Empty() override;
    Dungeon::Data::ISkill* GetSkill() const override;
    void Enable() override;
    void Disable() override;
    void Focus() override;
    void Blur() override;
    void Trigger() override {}
    void Refresh() override {}
    void OnPointerEnter(Brasswick::Engine::PointerEventData&) override {}
    void OnPointerExit(Brasswick::Engine::PointerEventData&) override {}

    // Keeps the equipment when it is a T, none otherwise.
    void SetEquipment(Dungeon::Data::IEquipment* value);
    virtual void SetSkill(Dungeon::Data::ISkill* value);
    void UpdateButton();

    T* GetEquipment() const { return equipment; }
    Brasswick::Engine::Button* GetButton() const;
    Dungeon::UI::UISkillButton* GetSkillButton() const;

protected:
    T* equipment = nullptr;
    // The skill, weakly: a button never reaches a skill that is gone.
    std::weak_ptr<Dungeon::Data::ISkill* const> skill;
};

} // namespace Cindral::Hub::UI
