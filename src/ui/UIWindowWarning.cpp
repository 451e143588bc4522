/*
 * Asks a question and passes the answer to one of two callbacks. Setup fills the texts and stores
 * the callbacks; a click goes through BtnCancel or BtnValidate, which read the stored callback at
 * that moment, so the latest Setup decides. The context layer is pushed on opening and popped on
 * closing.
 */
#include "ui/UIWindowWarning.h"

#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIExtensions.h"
#include "ui/contexts/GameContextWarning.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Label;

namespace {

// An empty callback makes the button do nothing. Running the member directly would let a new Setup
// replace the callable while its body is still executing.
void RunCopy(const UIWindow::Callback& callback)
{
    if (!callback) return;
    // A copy: the callback may set this window up again.
    UIWindow::Callback run = callback;
    run();
}

} // namespace

void UIWindowWarning::Initialize()
{
    UIWindow::Initialize();
    // Needs the button paths from LoadFields. A click before any Setup finds an empty callback and
    // has no effect.
    BindButtons();
}

void UIWindowWarning::BindButtons()
{
    Bind(Part<Brasswick::Engine::Button>(cancelPath), [this] { BtnCancel(); });
    Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { BtnValidate(); });
}

void UIWindowWarning::Setup(const std::string& title, const std::string& message, Callback cancel, Callback validate)
{
    if (auto* label = Part<Label>(titlePath)) label->SetText(title);
    // Messages may carry an error's cause of any length: they stay inside the box, clear of
    // the title and the buttons.
    if (auto* label = Part<Label>(messagePath)) {
        // Read once, with 0 meaning not read yet. If the template's size is 30 and a long message
        // was shrunk to 20, the next message starts from 30 again, not from 20.
        if (messageFontSize == 0) messageFontSize = label->FontSize();
        UIExtensions::SetTextInside(*label, message, messageFontSize);
    }
    // Replaces both answers, so nothing from an earlier question can still run.
    onCancel = std::move(cancel);
    onValidate = std::move(validate);
    BindButtons();
}

void UIWindowWarning::BtnCancel() { RunCopy(onCancel); }
void UIWindowWarning::BtnValidate() { RunCopy(onValidate); }

void UIWindowWarning::BeforeOpen() { PushContextLayer(Contexts::GameContextWarning::Instance()); }

Brasswick::Engine::Routine UIWindowWarning::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowWarning::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    titlePath = fields.GetString("title", "Title");
    messagePath = fields.GetString("message", "Message");
    cancelPath = fields.GetString("cancel", "Cancel");
    validatePath = fields.GetString("validate", "Validate");
}

} // namespace Cindral::Dungeon::UI
