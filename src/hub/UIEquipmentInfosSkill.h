#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Hub {

// One block of the equipment tooltip: a skill's icon, description, cognition cost, cooldown and
// weapon-spirit lines, or the equipment's own description lines. Scene fields (child paths):
// "imgIcon", "txtItemDescription", "vessantContainer", "txtVessantEffect",
// "txtVessantDescription", "cognitionCostContainer", "cognitionPointContainer",
// "cooldownContainer", "txtCooldown"; the point template "prCognitionPoint".
class UIEquipmentInfosSkill : public Brasswick::Engine::Component {
public:
    std::string imgIcon;
    std::string txtItemDescription;
    std::string vessantContainer;
    std::string txtVessantEffect;
    std::string txtVessantDescription;
    std::string cognitionCostContainer;
    std::string cognitionPointContainer;
    std::string prCognitionPoint;
    std::string cooldownContainer;
    std::string txtCooldown;

    void SetSkill(const Dungeon::Data::ISkill& skill);
    // The equipment's own lines: no cost, cooldown or spirit parts.
    void SetEquipment(const std::string& text);

    Brasswick::Engine::Label* Description() const;
    Brasswick::Engine::Label* Cooldown() const;
    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::GameObject* Part(const std::string& path) const;
    // The cognition points shown.
    int PointCount() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Relayout();
};

} // namespace Cindral::Hub
