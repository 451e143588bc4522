#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class Transform;
}
namespace Cindral::Dungeon::Data {
class Equipment;
class IEquipment;
}

namespace Cindral::Hub {

class UIEquipmentInfosSkill;
class UIStarholdForgewrightCustomizationGauge;

// The equipment tooltip: the name, the description, the plug cost in energy cells and one block
// per description or extra skill. Scene fields (child paths): "txtEquipmentName",
// "txtItemDescription" (optional), "content" (holds the blocks), "imgBg" (its material's
// "_transition" goes to 1 when shown), "customizationGauge"; the block template
// "prEquipmentInfosSkill"; the sound paths "openObjectEvent" and "openWeaponEvent".
class UIEquipmentInfos : public Brasswick::Engine::Component {
public:
    std::string txtEquipmentName;
    std::string txtItemDescription;
    std::string content;
    std::string imgBg;
    std::string customizationGauge;
    std::string prEquipmentInfosSkill;
    std::string openObjectEvent;
    // Authored, never played by the tooltip.
    std::string openWeaponEvent;

    // Under the parent, at its centre, scale one, no rotation.
    void Init(Brasswick::Engine::Transform* parent);
    // Activates, places itself beside the pointer when `autoPosition`, then fills and displays.
    void Show(const std::shared_ptr<Dungeon::Data::Equipment>& equipment, bool autoPosition);
    void Hide();
    // The blocks rebuilt for the asset (none for no asset).
    void SetEquipment(const std::shared_ptr<Dungeon::Data::Equipment>& equipment);
    void Display();

    Brasswick::Engine::Label* TxtEquipmentName() const;
    Brasswick::Engine::Label* TxtItemDescription() const;
    Brasswick::Engine::GameObject* Content() const;
    Brasswick::Engine::Image* ImgBg() const;
    UIStarholdForgewrightCustomizationGauge* CustomizationGauge() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine DisplayDelayed();
    // A new block under `content`, scale one, no rotation, at the centre.
    UIEquipmentInfosSkill* NewBlock();
    // Anchors and pivot beside the reference point, by the screen quarter it is in.
    void Place();

    // The run-time item the blocks show, its own copy (its skills point at it).
    std::shared_ptr<Dungeon::Data::IEquipment> shown;
};

} // namespace Cindral::Hub
