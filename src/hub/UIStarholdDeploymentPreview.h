#pragma once

#include "ui/UIPanel.h"

#include <memory>

#include <glm/vec2.hpp>

namespace Cindral::Hub {

class Deployment;

// The preview of a past run, opened next to its marker on the campaign view. It holds the run and
// where it was asked for.
class UIStarholdDeploymentPreview : public Dungeon::UI::UIPanel {
public:
    std::shared_ptr<Deployment> deployment;
    // The marker's screen position.
    glm::vec2 position{0.0f};

    void Populate(std::shared_ptr<Deployment> run, glm::vec2 at);
};

} // namespace Cindral::Hub
