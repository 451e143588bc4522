#include "ui/UIWindowInfo.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Label;

void UIWindowInfo::Setup(const std::string& title, const std::string& message, Callback onValidate)
{
    if (auto* label = Part<Label>(titlePath)) label->SetText(title);
    if (auto* label = Part<Label>(messagePath)) label->SetText(message);
    Bind(Part<Brasswick::Engine::Button>(validatePath), std::move(onValidate));
}

void UIWindowInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    titlePath = fields.GetString("title", "Title");
    messagePath = fields.GetString("message", "Message");
    validatePath = fields.GetString("validate", "Validate");
}

} // namespace Cindral::Dungeon::UI
