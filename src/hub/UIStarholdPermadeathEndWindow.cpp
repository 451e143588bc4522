/*
 * Runs a closing window with one confirm button. Setup stores the manager and binds the button to
 * Validate, so the fields must be loaded before it. The context layer is pushed before opening and
 * popped after closing, and the two calls must stay paired.
 */
#include "hub/UIStarholdPermadeathEndWindow.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextStarholdPermadeath.h"

namespace Cindral::Hub {

void UIStarholdPermadeathEndWindow::Setup(Dungeon::UI::UIWindowManager* manager)
{
    windowManager = manager;
    // An empty path leaves the window without a bound button; Validate can still be called
    // directly.
    if (!validatePath.empty()) Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { Validate(); });
}

void UIStarholdPermadeathEndWindow::Validate()
{
    // Listeners are told before the manager is asked to close, so they run ahead of that call.
    if (OnClosed.Count() > 0) OnClosed.Invoke();
    if (windowManager) windowManager->Close();
}

void UIStarholdPermadeathEndWindow::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextStarholdPermadeath::Instance());
}

void UIStarholdPermadeathEndWindow::AfterClose() { PopContextLayer(); }

void UIStarholdPermadeathEndWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    validatePath = fields.GetString("validate", validatePath);
}

void UIStarholdPermadeathEndWindow::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Button>(fields, *GetGameObject(), "validate", validatePath,
                                                                   "Button");
}

} // namespace Cindral::Hub
