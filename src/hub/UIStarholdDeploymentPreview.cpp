#include "hub/UIStarholdDeploymentPreview.h"

#include "hub/Deployment.h"

namespace Cindral::Hub {

void UIStarholdDeploymentPreview::Populate(std::shared_ptr<Deployment> run, glm::vec2 at)
{
    deployment = std::move(run);
    position = at;
}

} // namespace Cindral::Hub
