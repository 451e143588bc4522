#include "hub/UIStarholdRewardWindow.h"

#include "hub/Deployment.h"
#include "platform/scene/FieldReader.h"

#include <utility>

namespace Cindral::Hub {

void UIStarholdRewardWindow::Setup(Dungeon::UI::UIWindowManager* windowManager) { manager = windowManager; }

void UIStarholdRewardWindow::SetDeployment(std::shared_ptr<Deployment> value) { deployment = std::move(value); }

void UIStarholdRewardWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    wait = fields.GetFloat("wait", wait);
    waitShort = fields.GetFloat("waitShort", waitShort);
}

} // namespace Cindral::Hub
