#pragma once

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UI {

// A button of a skill bar: one skill and the equipment that carries it (none for a skill
// without equipment), shown through the skill button face, pressable as the skill's use checks
// say. The battle's skill bar and the hub's skill tree use it alike.
class IBtnEquipment {
public:
    virtual ~IBtnEquipment() = default;
    // The button's own object.
    virtual Brasswick::Engine::GameObject* GetGameObject() const = 0;
    // Binds the equipment (may be none) and the skill.
    virtual void Initialize(Data::IEquipment* equipment, Data::ISkill* skill) = 0;
    // Shows the button as an empty slot; the binding stays.
    virtual void Empty() = 0;
    // None for a button without a skill, or whose skill is gone.
    virtual Data::ISkill* GetSkill() const = 0;
    // Releases a held disable and re-evaluates.
    virtual void Enable() = 0;
    // Holds the button disabled.
    virtual void Disable() = 0;
    // The selection mark on (off), then a re-evaluation.
    virtual void Focus() = 0;
    virtual void Blur() = 0;
    // Acts as a click (shortcuts).
    virtual void Trigger() = 0;
    // Re-evaluates whether the button can be pressed.
    virtual void Refresh() = 0;
};

} // namespace Cindral::Dungeon::UI
