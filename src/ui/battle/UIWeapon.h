#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}
namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
class IEquipment;
class ISkill;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UI {

// One equipment slot frame of the skill bar: its highlight and, for a weapon with a spirit,
// the spirit gauge (one point per unit of capacity, red up to the spirit's level, black past
// it) with the warning glow of an angry spirit.
// Scene fields: "prefabWeaponVessant", "prefabWeaponVessantWarning", "prefabWeaponConsumable"
// (template paths kept with the frame; the points come from the configuration's pool), and
// paths below the frame's object: "vessantRoot", "vessantContainer", "imgShining",
// "imgVessantShining" (Images, optional).
class UIWeapon : public Brasswick::Engine::Component {
public:
    static constexpr float SHINE_SECONDS = 0.3f;
    static constexpr float SHINE_STOP_SECONDS = 0.2f;
    // More points than this would not fit the frame; a larger capacity is cut to it.
    static constexpr int MAX_GAUGE_POINTS = 16;
    static constexpr Brasswick::Engine::Color kPointFull{0.85f, 0.1f, 0.1f, 1.0f};
    static constexpr Brasswick::Engine::Color kPointEmpty{0.0f, 0.0f, 0.0f, 1.0f};

    std::string prefabWeaponVessant;
    std::string prefabWeaponVessantWarning;
    std::string prefabWeaponConsumable;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The highlight pulses (alpha 0 to 1 in 0.3 s, back and forth, endlessly).
    void StartShining();
    // The highlight fades out in 0.2 s.
    void StopShining();
    // Fills the spirit gauge of the weapon; the skill (may be none) decides the angry glow.
    void SetVessantWeapon(Data::IEquipment* equipment, Data::EquipmentBehaviourVessant* vessant, Data::ISkill* skill);

    Brasswick::Engine::GameObject* GetVessantRoot() const;
    Brasswick::Engine::GameObject* GetVessantContainer() const;
    Brasswick::Engine::Image* GetImgShining() const;
    Brasswick::Engine::Image* GetImgVessantShining() const;

protected:
    void Awake() override;

private:
    static void Pulse(Brasswick::Engine::Image& image);

    std::string vessantRoot;
    std::string vessantContainer;
    std::string imgShining;
    std::string imgVessantShining;
};

} // namespace Cindral::Dungeon::UI
