/*
 * Creates a keyed text label in the screen HUD container and fills in its lines, all within Start.
 * The container and camera are held as references and looked up only then, so a container gone by
 * that time ends in a warning.
 */
#include "timelines/StepHUDTextInfoAdd.h"

#include "blackbox/StepWarnings.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDTextInfoAdd::StepHUDTextInfoAdd(std::string templatePath, Cindral::Dungeon::UI::UIHudContainer* hudContainer, glm::vec3 targetToFollow,
                                       Brasswick::Engine::Camera* hudCamera, const void* id, std::string line1,
                                       std::string line2)
    : templatePath(std::move(templatePath)), hudContainer(hudContainer), targetToFollow(targetToFollow),
      hudCamera(hudCamera), id(id), line1(std::move(line1)), line2(std::move(line2))
{
}

StepHUDTextInfoAdd& StepHUDTextInfoAdd::SetColor(Brasswick::Engine::Color value)
{
    color = value;
    return *this;
}

void StepHUDTextInfoAdd::Start()
{
    // The default is filled in only now, so until the step starts GetColor is empty for a caller
    // that set no colour.
    if (!color) color = Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    Cindral::Dungeon::UI::UIHudContainer* container = hudContainer.Get();
    if (!container) {
        Blackbox::Steps::StepWarnings::Missing(*this, "HUD container");
        return;
    }
    Cindral::Dungeon::UI::UIHud* label = container->Add(templatePath, targetToFollow, hudCamera.Get(), id);
    auto* panel = label ? label->GetGameObject()->GetComponent<Cindral::Dungeon::UI::HUDTextInfo>() : nullptr;
    if (!panel) return;
    // Everything is hidden first and only non-empty lines are switched on again: with line1 "A"
    // and line2 "", just the first line shows.
    panel->Hide();
    if (!line1.empty()) {
        panel->SetLine1(line1, *color);
        panel->ShowLine1(-1.0f);
    }
    if (!line2.empty()) {
        panel->SetLine2(line2, *color);
        panel->ShowLine2(-1.0f);
    }
}

} // namespace Cindral::Dungeon::Timelines
