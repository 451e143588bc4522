#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// One skill slot of the line-of-sight panel: the skill's icon, when it has one, in a border
// coloured by the damage it deals (physical armour, energy armour, else health). Content fields
// (child paths of images, required): "icon", "border".
class HUDFOVSkill : public Brasswick::Engine::Component {
public:
    void Show(const Data::ISkill& skill);
    void Hide();

    Brasswick::Engine::Image* Icon() const { return icon.Get(); }
    Brasswick::Engine::Image* Border() const { return border.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void Find();

    std::string iconPath;
    std::string borderPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> icon;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> border;
};

} // namespace Cindral::Dungeon::UI
