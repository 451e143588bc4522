#pragma once

#include "platform/scene/Component.h"
#include "ui/battle/IBtnEquipment.h"

#include <memory>

namespace Cindral::Dungeon::UI {

// A skill-bar button bound to an equipment item of type T and the skill it gives, both held
// weakly: a button whose unit is gone acts as empty. Here: its binding and its click; the
// face, the use checks and the pointer come with the battle screen's buttons.
template <class T>
class UIBtnEquipment : public Brasswick::Engine::Component, public IBtnEquipment {
public:
    // False while the button cannot be pressed; a click then reports it.
    bool interactable = true;

    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
    void Initialize(Data::IEquipment* equipment, Data::ISkill* skill) override;
    void Empty() override {}
    Data::ISkill* GetSkill() const override;
    void Enable() override {}
    void Disable() override {}
    void Focus() override {}
    void Blur() override {}
    void Trigger() override;
    void Refresh() override {}

    bool HasSkill() const { return GetSkill() != nullptr; }
    bool HasEquipement() const;

protected:
    std::weak_ptr<T* const> equipment;
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UI
