/*
 * Shows a title and message while one action runs. Setup must store the action before AfterOpen,
 * which runs it once the window is open, so the message is up before the work begins.
 */
#include "ui/UIWindowSaveInProgress.h"

#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/contexts/GameContextSaveInProgress.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Label;

void UIWindowSaveInProgress::Setup(const std::string& title, const std::string& message, Callback action)
{
    if (auto* label = Part<Label>(titlePath)) label->SetText(title);
    if (auto* label = Part<Label>(messagePath)) label->SetText(message);
    actionToExecute = std::move(action);
}

void UIWindowSaveInProgress::BeforeOpen() { PushContextLayer(Contexts::GameContextSaveInProgress::Instance()); }

void UIWindowSaveInProgress::AfterOpen()
{
    if (actionToExecute) {
        // A copy runs, so a Setup call made during the action can replace the member without
        // destroying the callable in use.
        Callback run = actionToExecute;
        run();
    }
}

Brasswick::Engine::Routine UIWindowSaveInProgress::BeforeClose()
{
    // Takes off the layer that BeforeOpen pushed.
    PopContextLayer();
    co_return;
}

void UIWindowSaveInProgress::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    titlePath = fields.GetString("title", "Title");
    messagePath = fields.GetString("message", "Message");
}

} // namespace Cindral::Dungeon::UI
