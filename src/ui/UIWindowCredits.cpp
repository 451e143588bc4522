#include "ui/UIWindowCredits.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "ui/contexts/GameContextMainMenuCredits.h"

namespace Cindral::Dungeon::UI {

void UIWindowCredits::Setup(Callback close)
{
    onClose = std::move(close);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowCredits::BeforeOpen() { PushContextLayer(Contexts::GameContextMainMenuCredits::Instance()); }

Brasswick::Engine::Routine UIWindowCredits::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowCredits::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
