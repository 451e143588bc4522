/*
 * Runs the credits window: a Back button that calls the stored close callback, a context layer
 * held from opening to closing, and stick scrolling through a scrollbar. The paths have to be
 * loaded before Awake, which looks the scrollbar up once and leaves Update to reuse that
 * reference.
 */
#include "ui/UIWindowCredits.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "ui/input/ControllerManager.h"
#include "ui/contexts/GameContextMainMenuCredits.h"

namespace Cindral::Dungeon::UI {

void UIWindowCredits::Setup(Callback close)
{
    onClose = std::move(close);
    // The callback is tested at the click, so a window set up with an empty one has a Back button
    // that does nothing.
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowCredits::Awake() { scrollbar = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Scrollbar>(*GetGameObject(), scrollbarPath); }

void UIWindowCredits::BeforeOpen() { PushContextLayer(Contexts::GameContextMainMenuCredits::Instance()); }

Brasswick::Engine::Routine UIWindowCredits::BeforeClose()
{
    // Balances the push in BeforeOpen.
    PopContextLayer();
    co_return;
}

void UIWindowCredits::Update()
{
    const Brasswick::Engine::InputMapping* player = ControllerManager::Player();
    Brasswick::Engine::Scrollbar* bar = scrollbar.Get();
    // Without a player or a scrollbar there is nothing to scroll; the reference is read again each
    // frame through Get.
    if (!player || !bar) return;
    const float axis = player->GetAxis(ControllerManager::GetActionId(ControllerManager::CONTROLLER_MAPPING::LEFT_STICK_VERTICAL));
    // A full deflection of 1 adds 1 / 500 = 0.002 per frame, so 60 frames move the bar by 0.12.
    // There is no dead zone here: any axis value other than zero scrolls.
    if (axis != 0.0f) bar->SetValue(bar->Value() + axis / kScrollDivisor);
}

void UIWindowCredits::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    backPath = fields.GetString("back", "Back");
    scrollbarPath = fields.GetString("scrollbar", "");
}

// Checks the paths as LoadFields stored them, defaults included, so it is meaningful only after
// loading.
void UIWindowCredits::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIWindow::CheckFieldPaths(fields);
    using Brasswick::Engine::ChildPath;
    ChildPath::Check<Brasswick::Engine::Button>(fields, *GetGameObject(), "back", backPath, "button");
    ChildPath::Check<Brasswick::Engine::Scrollbar>(fields, *GetGameObject(), "scrollbar", scrollbarPath, "scrollbar");
}

} // namespace Cindral::Dungeon::UI
