#include "ui/UIWindow.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/input/ControllerManager.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::EventSystem;
using Brasswick::Engine::GameObject;

namespace {

bool IsUnder(const GameObject* object, const GameObject* root)
{
    for (const GameObject* at = object; at; at = at->Parent()) {
        if (at == root) return true;
    }
    return false;
}

} // namespace

void UIWindow::Initialize(Callback onClosed) { closed = std::move(onClosed); }

void UIWindow::Prepare()
{
    if (!open) GetGameObject()->SetActive(false);
}

void UIWindow::Open()
{
    if (open) return;
    open = true;
    GetGameObject()->SetActive(true);
    OnOpen();
    GameObject* entry = DefaultSelectable();
    if (EventSystem* events = EventSystem::Current()) {
        previousFirst = events->FirstSelectedGameObject();
        events->SetFirstSelectedGameObject(entry);
        // An entry left selected behind the window would take the keys meant for the window.
        if (!IsUnder(events->CurrentSelectedGameObject(), GetGameObject())) events->SetSelectedGameObject(nullptr);
    }
    ControllerManager::SetSelectedObject(entry, 0);
}

void UIWindow::Close()
{
    if (!open) return;
    open = false;
    OnClose();
    GameObject* back = previousFirst.Get();
    if (EventSystem* events = EventSystem::Current()) {
        if (IsUnder(events->CurrentSelectedGameObject(), GetGameObject())) events->SetSelectedGameObject(nullptr);
        events->SetFirstSelectedGameObject(back);
    }
    previousFirst.Reset();
    GetGameObject()->SetActive(false);
    ControllerManager::SetSelectedObject(back, 0);
    if (closed) closed();
}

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

GameObject* UIWindow::Part(std::string_view path) const
{
    GameObject* found = GetGameObject()->FindChild(path);
    if (!found) ReportMissing(path);
    return found;
}

void UIWindow::Bind(Brasswick::Engine::Button* button, Callback action)
{
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    if (action) button->OnClick().AddListener(std::move(action));
}

void UIWindow::ReportMissing(std::string_view path) const
{
    Brasswick::Engine::Log::Error("UI window " + GetGameObject()->Name() + ": no part \"" + std::string(path) + "\"");
}

} // namespace Cindral::Dungeon::UI
