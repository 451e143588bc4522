#include "ui/UIWindowCredits.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Cindral::Dungeon::UI {

void UIWindowCredits::Setup(Callback close)
{
    onClose = std::move(close);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowCredits::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
