#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
}

namespace Cindral::Hub {

// A unit's info block under a preview: name, life bar with armours, and for a commander the
// portrait, level and experience (a troop shows "0", "0" and a full bar).
// Scene fields (paths below): "portrait" (Image), "entityName" (Label), "portraitContainer",
// "lifeContainer", "levelText" and "experienceText" (Labels), "experienceBar" (Image);
// "prefabEntityLife" (HUDEntityLife template).
class UIStarholdDeployPreviewEntityInfo : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    static constexpr float kCommanderExperienceFill = 0.7f;

    Brasswick::Engine::ObjectRef<Dungeon::UI::HUDEntityLife> lifeInstance;

    void Populate(std::shared_ptr<EntityData> data) override;

    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* EntityName() const;
    Brasswick::Engine::GameObject* PortraitContainer() const;
    Brasswick::Engine::Label* LevelText() const;
    Brasswick::Engine::Label* ExperienceText() const;
    Brasswick::Engine::Image* ExperienceBar() const;

    void Awake() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    enum PATH { PORTRAIT, NAME, PORTRAIT_CONTAINER, LIFE_CONTAINER, LEVEL, EXPERIENCE, EXPERIENCE_BAR, PATH_COUNT };
    std::string paths[PATH_COUNT];
    std::string prefabEntityLife;
};

} // namespace Cindral::Hub
