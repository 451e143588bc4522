#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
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

class HUDEntityLife;

// One portrait of the party row: the unit's portrait and name, its life bar just below (health
// alone, then the two armours), a frame that is white while the unit is selected and blue
// otherwise, and the unit's disabled portrait while it cannot be chosen. A click asks for the
// unit (the bus's OnBtnNodePlayableClicked) unless it is disabled. Each operation given a unit
// acts only when it is the portrait's own unit.
// Content fields (child paths below the portrait): "portrait" (image), "imgSelected" (image),
// "txtName" (label). A path naming nothing fails the load; a part left unset is skipped.
class UIBtnCharacter : public Brasswick::Engine::Component,
                       public IUIElement,
                       public Brasswick::Engine::IPointerClickHandler {
public:
    // Where the life bar hangs: its top centre this far below the portrait's bottom centre.
    static constexpr float LIFE_X = 0.0f;
    static constexpr float LIFE_Y = -2.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Makes the life bar (the UI library's life bar template) the first time; a portrait
    // without library keeps no bar, with a warning.
    void Initialize() override;
    // Portraits stay as they are; the row hides them.
    void Hide() override {}

    // Shows the unit, enabled and not selected, with its life.
    void Populate(Entities::INodePlayable* unit);
    void Enable(Entities::INodePlayable* unit);
    void Disable(Entities::INodePlayable* unit);
    void Refresh(Entities::INodePlayable* unit);
    void Select(Entities::INodePlayable* unit);
    void UnSelect(Entities::INodePlayable* unit);
    // Reveals the bar and, for a unit with a life, writes its health (without maximum) and
    // armours.
    void RefreshLife();

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    // The unit shown; compared, never read once its object is gone (Unit).
    Entities::INodePlayable* nodePlayable = nullptr;
    // The unit shown while it lives, else null.
    Entities::INodePlayable* Unit() const { return unitObject.Get() ? nodePlayable : nullptr; }
    // Not read: kept for the scenes that set it.
    Entities::INodePlayable* target = nullptr;
    // Set while the unit cannot be chosen.
    bool disable = false;
    bool IsSelected() const { return selected; }

    enum PART { PORTRAIT, SELECTED, NAME, PART_COUNT };
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* ImgSelected() const;
    Brasswick::Engine::Label* NameText() const;
    HUDEntityLife* LifeBar() const { return hudEntityLife.Get(); }

protected:
    // A portrait made while the row is hidden has a life bar that has not woken yet: its
    // numbers are written once it stands.
    void Start() override { RefreshLife(); }

private:
    void ShowPortrait(bool greyed) const;

    std::array<std::string, PART_COUNT> paths;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> unitObject;
    Brasswick::Engine::ObjectRef<HUDEntityLife> hudEntityLife;
    bool selected = false;
};

} // namespace Cindral::Dungeon::UI
