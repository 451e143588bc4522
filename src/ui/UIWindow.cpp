/*
 * Takes a window through opening and closing, and moves the input focus into it and back out.
 * Closing runs the BeforeClose hook as a routine of its own and waits for it; the normal end and a
 * cut close then meet in FinishCutClose, where closeInFlight lets EndClose run once per close.
 * HandFocusIn records what was selected before the opening, and HandFocusBack uses and clears that
 * record.
 */
#include "ui/UIWindow.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/UIExtensions.h"
#include "ui/input/ControllerManager.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::EventSystem;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Routine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Utils::TimeManager;

namespace {

// The walk starts at the object itself, so a root counts as being under itself; a null object
// gives false.
bool IsUnder(const GameObject* object, const GameObject* root)
{
    for (const GameObject* at = object; at; at = at->Parent()) {
        if (at == root) return true;
    }
    return false;
}

} // namespace

void UIWindow::Initialize() { GetGameObject()->SetActive(false); }

void UIWindow::Prepare()
{
    if (!isOpened) GetGameObject()->SetActive(false);
}

Routine UIWindow::Open()
{
    isOpened = true;
    BeforeOpen();
    GetGameObject()->SetActive(true);
    // Comes before AfterOpen, so a selection made by that hook is not overwritten by the default
    // entry.
    HandFocusIn();
    AfterOpen();
    co_return;
}

Routine UIWindow::Close()
{
    isOpened = false;
    // Set before the wait, so that FinishCutClose can complete this close if the routine is
    // stopped at the yield.
    closeInFlight = true;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (TimeManager::instance && app) {
        const Brasswick::Engine::RoutineHandle handle = TimeManager::LaunchCoroutine(BeforeClose());
        // A hook that has already finished skips the wait, and the close goes on in the same step.
        if (app->Routines().IsRunning(handle)) {
            co_yield Brasswick::Engine::WaitWhile([app, handle] { return app->Routines().IsRunning(handle); });
        }
    } else {
        // No time manager (a scene on its own): the hook runs inside this close.
        co_yield BeforeClose();
    }
    FinishCutClose();
}

void UIWindow::FinishCutClose()
{
    if (!closeInFlight) return;
    // Cleared before EndClose, whose callback may lead back here: a nested call then returns at
    // the test above instead of ending the close twice.
    closeInFlight = false;
    EndClose();
}

void UIWindow::EndClose()
{
    // Done before the callback, so a window opened from onClose records the restored
    // first-selected object and not an entry of this window.
    HandFocusBack();
    GetGameObject()->SetActive(false);
    AfterClose();
    // Taken first: the callback may reopen a window or set the next one.
    Callback taken = std::move(onClose);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly.
    onClose = nullptr;
    if (taken) taken();
}

Routine UIWindow::BeforeClose() { co_return; }

void UIWindow::HandFocusIn()
{
    GameObject* entry = DefaultSelectable();
    if (EventSystem* events = EventSystem::Current()) {
        previousFirst = events->FirstSelectedGameObject();
        GameObject* selected = events->CurrentSelectedGameObject();
        // A selection already inside this window would be hidden when it closes, so null is
        // recorded and HandFocusBack falls back to the former first-selected object.
        previousSelected = IsUnder(selected, GetGameObject()) ? nullptr : selected;
        events->SetFirstSelectedGameObject(entry);
        // An entry left selected behind the window would take the keys meant for the window.
        if (!IsUnder(events->CurrentSelectedGameObject(), GetGameObject())) events->SetSelectedGameObject(nullptr);
    }
    ControllerManager::SetSelectedObject(entry, 0);
}

void UIWindow::HandFocusBack()
{
    GameObject* first = previousFirst.Get();
    // The gamepad focus goes back to the entry that had it (the one that opened the window).
    GameObject* back = previousSelected && previousSelected->ActiveInHierarchy() ? previousSelected.Get() : first;
    if (EventSystem* events = EventSystem::Current()) {
        // Only a selection inside the closing window is dropped; one that has moved elsewhere
        // stays.
        if (IsUnder(events->CurrentSelectedGameObject(), GetGameObject())) events->SetSelectedGameObject(nullptr);
        events->SetFirstSelectedGameObject(first);
    }
    previousFirst.Reset();
    previousSelected.Reset();
    ControllerManager::SetSelectedObject(back, 0);
}

void UIWindow::PushContextLayer(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    // Nothing is recorded when no layer is pushed, which makes the matching pop do nothing.
    if (!context || !GameContextSystem::Instance()) return;
    GameContextSystem::AddLayer(context, GameContextSystem::INDEX::MAIN);
    pushedContext = context;
}

void UIWindow::PopContextLayer()
{
    if (!pushedContext) return;
    Brasswick::GameSystems::Contexts::IGameContext* context = pushedContext;
    // Forgotten before the removal and even when the context system is gone, so a second pop has
    // no effect.
    pushedContext = nullptr;
    if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(context, true);
}

// The entry made at run time wins while it exists. Once it is destroyed its reference reads null
// and the authored path applies again; with neither, the result is null and the window opens
// without a default entry.
GameObject* UIWindow::DefaultSelectable() const
{
    if (GameObject* made = runtimeDefault.Get()) return made;
    return defaultPath.empty() ? nullptr : Part(defaultPath);
}

void UIWindow::SetDefaultSelectable(GameObject* object) { runtimeDefault = object; }

void UIWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    defaultPath = fields.GetString("defaultSelectable", "");
}

void UIWindow::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "defaultSelectable", defaultPath);
}

GameObject* UIWindow::Part(std::string_view path) const
{
    GameObject* found = GetGameObject()->FindChild(path);
    if (!found) ReportMissing(path);
    return found;
}

void UIWindow::Bind(Brasswick::Engine::Button* button, Callback action)
{
    UIExtensions::Bind(button, std::move(action));
}

// The typed Part also reports here when the object exists but lacks the component, so both kinds
// of miss share the one list. Lookups are const, which is why that list is mutable.
void UIWindow::ReportMissing(std::string_view path) const
{
    for (const std::string& reported : reportedMissing) {
        if (reported == path) return;
    }
    reportedMissing.emplace_back(path);
    Brasswick::Engine::Log::Warning("UI window " + GetGameObject()->Name() + ": no part \"" + std::string(path) + "\"");
}

} // namespace Cindral::Dungeon::UI
