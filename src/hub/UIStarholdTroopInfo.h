#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
class Label;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
class UIPrefabContainer;
}

namespace Cindral::Hub {

class EntityData;
class UIStarholdEntityAttribute;

// The troop information panel of the hub: a troop's life bar, its name with the tier, its
// portrait, attribute lines and the skills it shows in battle (one per reference skill). Used by
// the research window's troop pop-up and by the deployment window's hover.
// Scene fields, child paths below the panel, each may be empty: "name" ("title" in older
// scenes; a Label), "portrait" (an Image; the life bar goes under its grandparent),
// "attributes" (a list of UIStarholdEntityAttribute paths), "skillInfoContainer" (a
// UIPrefabContainer); and "skillInfoPrefab", the template of a UIStarholdSkillInfo.
class UIStarholdTroopInfo : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    // The life bar's height below its holder's centre (x is 0).
    static constexpr float kLifeYMouse = -92.0f;
    static constexpr float kLifeYConsole = -112.0f;
    static constexpr const char* kTermLevel = "Canticle/CanticleLevel";

    std::string name;
    std::string portrait;
    std::vector<std::string> attributes;
    std::string skillInfoContainer;
    std::string skillInfoPrefab;
    // The record shown; null before the first Populate.
    std::shared_ptr<EntityData> entityData;
    // The life bar, made by the first Initialize that can place it, then kept.
    Brasswick::Engine::ObjectRef<Dungeon::UI::HUDEntityLife> hudEntityLife;

    // Initialize, keep the record, Refresh, then show the panel (and open its own UIPanel).
    void Populate(std::shared_ptr<EntityData> shown) override;
    // The life bar, once: under the portrait's grandparent, lower for a gamepad or touch.
    void Initialize();
    // The record again (its life only where there is a life bar); nothing without a record.
    void Refresh();
    // Hides the view; the record stays until the next Populate.
    void Hide();

    Brasswick::Engine::Label* NameLabel() const;
    Brasswick::Engine::Image* Portrait() const;
    std::vector<UIStarholdEntityAttribute*> Attributes() const;
    Dungeon::UI::UIPrefabContainer* SkillInfoContainer() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void RefreshSkills();
};

} // namespace Cindral::Hub
