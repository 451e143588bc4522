#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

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

// The line-of-sight and distance marks over a unit being aimed at: the distance, a mark when
// it is out of view, and one icon per skill that can reach it (at most three).
// Content fields (child paths, required): "txtDistance" (a label), "imgOutOfView" and
// "skillIcons" (its first three children are the icon slots).
class HUDFOVDistance : public HUDElement {
public:
    static constexpr int MAX_SKILLS = 3;

    void Show(float distance, bool inFov, const std::vector<Data::ISkill*>& skills);
    void Hide() override;

    Brasswick::Engine::Label* DistanceText() const { return txtDistance.Get(); }
    Brasswick::Engine::GameObject* OutOfView() const { return imgOutOfView.Get(); }
    // The skills whose icons are shown, in slot order.
    const std::vector<Data::ISkill*>& ShownSkills() const { return shownSkills; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The parts named by the fields, found when first there (a copy's children come after it wakes).
    void Find();

private:
    std::string txtDistancePath;
    std::string imgOutOfViewPath;
    std::string skillIconsPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtDistance;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> imgOutOfView;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> skillIcons;
    std::vector<Data::ISkill*> shownSkills;
};

} // namespace Cindral::Dungeon::UI
