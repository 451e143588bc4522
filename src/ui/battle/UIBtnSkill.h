#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/battle/IBtnSkill.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Selectable;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// The plain skill button: pressable when the skill passes its checks, its icon coloured by the
// skill's main-bar colour (or the disabled colour), hover and an aiming click raised on the
// input bus. Unit and skill are held weakly.
// Scene fields: "imgIcon" (path below the object of the icon; empty: none), "button" (path of
// the UI button; empty: the one on the object itself).
class UIBtnSkill : public Brasswick::Engine::Component,
                   public IBtnSkill,
                   public Brasswick::Engine::IPointerEnterHandler,
                   public Brasswick::Engine::IPointerExitHandler,
                   public Brasswick::Engine::IPointerClickHandler {
public:
    UIBtnSkill();
    ~UIBtnSkill() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize(Entities::INodeSkillable* nodeSkillable, Data::ISkill* skill) override;
    void SetSkill(Data::ISkill* skill) override;
    // Set-up of a kind of button before its state is shown; nothing here.
    virtual void Configure() {}
    // Not usable: not interactable; usable: interactable exactly when it may be executed.
    void UpdateButton();
    void UpdateIcon();

    Data::ISkill* GetSkill() const;
    Entities::INodeSkillable* GetNodeSkillable() const;
    Brasswick::Engine::Image* GetImgIcon() const;
    Brasswick::Engine::Selectable* GetButton() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

private:
    std::string imgIcon;
    std::string button;
    Entities::INodeSkillable* nodeSkillable = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> nodeSkillableObject;
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UI
