#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {
class UIHudContainer;
}

namespace Cindral::Dungeon::Timelines {

// A free-standing text label at a world point: made from its template in the screen HUD
// container, registered under the key (the label the key held before is removed), and showing its two lines in one colour (white unless
// set) until it is removed. A template without a floating text panel is only made.
class StepHUDTextInfoAdd : public Blackbox::Steps::Step {
public:
    StepHUDTextInfoAdd(std::string templatePath, Cindral::Dungeon::UI::UIHudContainer* hudContainer, glm::vec3 targetToFollow,
                       Brasswick::Engine::Camera* hudCamera, const void* id, std::string line1, std::string line2);

    StepHUDTextInfoAdd& SetColor(Brasswick::Engine::Color value);

    const std::string& GetTemplate() const { return templatePath; }
    const void* GetId() const { return id; }
    glm::vec3 GetTargetToFollow() const { return targetToFollow; }
    const std::string& GetLine1() const { return line1; }
    const std::string& GetLine2() const { return line2; }
    const std::optional<Brasswick::Engine::Color>& GetColor() const { return color; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string templatePath;
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::UIHudContainer> hudContainer;
    glm::vec3 targetToFollow;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> hudCamera;
    const void* id;
    std::string line1;
    std::string line2;
    std::optional<Brasswick::Engine::Color> color;
};

} // namespace Cindral::Dungeon::Timelines
