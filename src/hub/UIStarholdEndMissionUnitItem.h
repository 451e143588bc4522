#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
}

namespace Cindral::Hub {

class UIStarholdCostHandler;

// What the report's commander and troop items share: a portrait in a container that slides in
// with its sound, the unit's life bar under it and the currency counter of its line. An item
// that could not be filled stays hidden.
// Scene fields: "container" (child path of the visible part, required), "costHandler" (child
// path of the counter, required), "portrait" (child path of an image, optional).
class UIStarholdEndMissionUnitItem : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSoundShow = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_Portrait";
    static constexpr const char* kSoundCount = "event:/UI/UI_MissionRewards/M_UI_MissionR_Noctrine_Increment";
    static constexpr glm::vec2 kSlideFrom{50.0f, 0.0f};
    static constexpr float kSlideSeconds = 1.0f;

    // Shows the container with its sound and slides it in; an item not filled stays hidden.
    void Show();
    void Hide() {}

    // Whether the last fill had what it needs.
    bool Valid() const { return valid; }
    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::Image* Portrait() const;
    UIStarholdCostHandler* CostHandler() const;
    Dungeon::UI::HUDEntityLife* LifeBar() const { return hudEntityLife.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The life bar, made under the container on first use, then placed and scaled.
    void MakeLifeBar(glm::vec2 position, float scale);
    // Fills the bar with the life at the end out of `max`, the number only, and no armour.
    void ShowLife(int life, int max);
    // Counts the line's currency to `amount`.
    void Count(int amount, bool evaluate);
    // An item without what it needs warns and stays hidden; the report goes on.
    void Invalidate(const std::string& why);
    void SetContainerShown(bool shown) const;
    // The class name its warnings start with.
    virtual const char* LogName() const = 0;

    bool valid = false;

private:
    std::string container;
    std::string costHandler;
    std::string portrait;
    Brasswick::Engine::ObjectRef<Dungeon::UI::HUDEntityLife> hudEntityLife;
};

} // namespace Cindral::Hub
