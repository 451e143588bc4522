#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <array>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// The line-of-sight and distance label over a unit being aimed at or measured from a hovered
// cell: the distance in the localised "HUD/FOVMeter" text, a mark when it is out of view, and
// the icons of the attacker's skills that reach it: the melee attack first, then up to two
// ranged attacks. Drawn on screen over the unit.
// Content fields (child paths, required): "txtDistance" (a label), "fovNot" (the out-of-view
// mark), "skill1" (the melee slot), "skill2" and "skill3" (the ranged slots), each slot a skill
// slot HUDFOVSkill or a bare image; optional "fovIn", an in-view mark kept off.
class HUDFOVDistance : public HUDElement {
public:
    static constexpr int MAX_SKILLS = 3;
    static constexpr const char* kTermDistance = "HUD/FOVMeter";

    // A null list shows no icon; skills that are neither melee nor ranged attacks are not shown.
    void Show(float distance, bool inFov, const std::vector<Data::ISkill*>* skills);
    void Show(float distance, bool inFov, const std::vector<Data::ISkill*>& skills) { Show(distance, inFov, &skills); }
    void Hide() override;
    bool IsScreenElement() const override { return true; }

    Brasswick::Engine::Label* DistanceText() const { return txtDistance.Get(); }
    Brasswick::Engine::GameObject* FovNot() const { return fovNot.Get(); }
    Brasswick::Engine::GameObject* FovIn() const { return fovIn.Get(); }
    // The skills whose icons are shown, in slot order, without the empty slots.
    std::vector<Data::ISkill*> ShownSkills() const;
    // The slot object of skill1 (index 0) to skill3 (index 2), or null for another index.
    Brasswick::Engine::GameObject* Slot(int index) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The parts named by the fields, found when first there (a copy's children come after it wakes).
    void Find();
    void ShowSlot(int index);

private:
    std::string txtDistancePath;
    std::string fovNotPath;
    std::string fovInPath;
    std::array<std::string, MAX_SKILLS> skillPaths;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtDistance;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> fovNot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> fovIn;
    // skill1, skill2, skill3.
    std::array<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>, MAX_SKILLS> skillSlots;
    // Slot 0 the melee attack, slots 1 and 2 the ranged ones; null: the slot is hidden.
    std::array<Data::ISkill*, MAX_SKILLS> slotSkills{};
};

} // namespace Cindral::Dungeon::UI
