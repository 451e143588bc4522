/*
 * Fills a title, a message and one button, and passes a press on to the callback given to Setup.
 * Its context layer is pushed on opening and popped on closing, apart from Setup.
 */
#include "ui/UIWindowInfo.h"

#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIExtensions.h"
#include "ui/contexts/GameContextInfo.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Label;

void UIWindowInfo::Initialize()
{
    UIWindow::Initialize();
    Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { BtnValidate(); });
}

void UIWindowInfo::Setup(const std::string& title, const std::string& message, Callback validate)
{
    if (auto* label = Part<Label>(titlePath)) label->SetText(title);
    // Messages may carry an error's cause of any length: they stay inside the box, clear of
    // the title and the buttons.
    if (auto* label = Part<Label>(messagePath)) {
        // Read once, while 0 still means unread. SetTextInside may shrink the label, so reading it
        // again on a later Setup would take the shrunken size as the new full size.
        if (messageFontSize == 0) messageFontSize = label->FontSize();
        UIExtensions::SetTextInside(*label, message, messageFontSize);
    }
    onValidate = std::move(validate);
    Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { BtnValidate(); });
}

void UIWindowInfo::BtnValidate()
{
    if (onValidate) {
        // Run from a copy because the callback may call Setup on this window, which would replace
        // onValidate while it is still executing.
        Callback run = onValidate;
        run();
    }
}

void UIWindowInfo::BeforeOpen() { PushContextLayer(Contexts::GameContextInfo::Instance()); }

Brasswick::Engine::Routine UIWindowInfo::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    titlePath = fields.GetString("title", "Title");
    messagePath = fields.GetString("message", "Message");
    validatePath = fields.GetString("validate", "Validate");
}

} // namespace Cindral::Dungeon::UI
