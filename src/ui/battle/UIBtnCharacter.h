#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// One portrait of the party row: the unit's portrait and name, a frame that is white while the
// unit is selected and blue otherwise, and a greyed portrait while the unit cannot be chosen.
// Each operation given a unit acts only when it is the portrait's own unit.
// Content fields (child paths below the portrait): "portrait" (image), "imgSelected" (image),
// "txtName" (label). A path naming nothing fails the load; a part left unset is skipped.
class UIBtnCharacter : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Portraits stay as they are; the row hides them.
    void Hide() override {}

    // Shows the unit, enabled and not selected.
    void Populate(Entities::INodePlayable* unit);
    void Enable(Entities::INodePlayable* unit);
    void Disable(Entities::INodePlayable* unit);
    void Select(Entities::INodePlayable* unit);
    void UnSelect(Entities::INodePlayable* unit);

    // The unit shown; compared, never read once its object is gone (Unit).
    Entities::INodePlayable* nodePlayable = nullptr;
    // The unit shown while it lives, else null.
    Entities::INodePlayable* Unit() const { return unitObject.Get() ? nodePlayable : nullptr; }
    // Set while the unit cannot be chosen.
    bool disable = false;
    bool IsSelected() const { return selected; }

    enum PART { PORTRAIT, SELECTED, NAME, PART_COUNT };
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* ImgSelected() const;
    Brasswick::Engine::Label* NameText() const;

private:
    void ShowPortrait(bool greyed) const;

    std::array<std::string, PART_COUNT> paths;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> unitObject;
    bool selected = false;
};

} // namespace Cindral::Dungeon::UI
