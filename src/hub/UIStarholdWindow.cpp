#include "hub/UIStarholdWindow.h"

#include "blackbox/BlackboxText.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Deployment.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdPermadeathEndWindow.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "hub/UIWindowSector.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UIPauseMenuWindows.h"
#include "ui/UIWindowMenuPause.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Dungeon::UI::UIPauseMenuWindows;
using Dungeon::UI::UIWindowManager;
using Dungeon::UI::UIWindowMenuPause;
using Saves::SaveResult;
using Saves::SaveState;

UIStarholdWindow::UIStarholdWindow()
    : pauseWindows(std::make_unique<UIPauseMenuWindows>(
          *this, "UIStarholdWindow",
          [this] {
              if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowMenuPause>();
          },
          [](std::optional<int> index) {
              // The hub writes the campaign straight through the save store.
              SaveResult result;
              Saves::SaveManager::Save(SaveState::Data::TYPE::NORMAL, result, index);
              return result;
          }))
{
}

UIStarholdWindow::~UIStarholdWindow() = default;

void UIStarholdWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    windowManagerPath = fields.GetString("windowManager", "");
}

UIWindowManager* UIStarholdWindow::Manager()
{
    UIStarholdWindow* host = instance.Get();
    return host ? host->windowManager.Get() : nullptr;
}

void UIStarholdWindow::WarnMissing(const std::type_info& type)
{
    Log::Warning("[UIStarholdWindow] the hub's window manager has no " + Dungeon::Blackbox::BlackboxText::TypeName(type)
                 + "; what needs it is skipped");
}

void UIStarholdWindow::Awake()
{
    UIStarholdWindow* previous = instance.Get();
    if (previous && previous != this) GameObject::Destroy(previous->GetGameObject());
    instance = this;
    if (windowManagerPath.empty()) {
        Log::Warning("[UIStarholdWindow] field 'windowManager' is not set; the hub has no windows");
        return;
    }
    GameObject* found = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), windowManagerPath);
    windowManager = found ? found->GetComponent<UIWindowManager>() : nullptr;
    if (!windowManager.Get()) {
        Log::Warning("[UIStarholdWindow] field 'windowManager': no UIWindowManager at \"" + windowManagerPath
                     + "\"; the hub has no windows");
    }
}

void UIStarholdWindow::Start()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager) return;
    // Whatever closes through the manager hands the hub back to the player.
    manager->Initialize([] { UIStarhold::IsLocked(false); });
    SetupWindows();
}

void UIStarholdWindow::SetupWindows()
{
    UIWindowManager* manager = windowManager.Get();
    pauseWindows->SetManager(manager);
    pauseWindows->SetupPause(pauseWindows->Window<UIWindowMenuPause>(), [manager] { manager->Close(); });
    pauseWindows->SetupWindows();
    if (auto* window = pauseWindows->Window<UIStarholdRewardWindow>()) window->Setup(manager);
    if (auto* window = pauseWindows->Window<UIStarholdPermadeathEndWindow>()) window->Setup(manager);
    if (auto* window = pauseWindows->Window<UIWindowSector>()) window->Setup([manager] { manager->Close(); });
    if (auto* window = pauseWindows->Window<UIWindowCanticleUnlock>()) window->Setup([manager] { manager->Close(); });
}

UIStarholdRewardWindow* UIStarholdWindow::OpenReward(std::shared_ptr<Deployment> deployment)
{
    auto* window = GetWindow<UIStarholdRewardWindow>();
    if (!window) return nullptr;
    UIStarhold::IsLocked(true);
    window->SetDeployment(std::move(deployment));
    Manager()->Open<UIStarholdRewardWindow>();
    return window;
}

UIStarholdPermadeathEndWindow* UIStarholdWindow::OpenPermadeath()
{
    auto* window = GetWindow<UIStarholdPermadeathEndWindow>();
    if (!window) return nullptr;
    UIStarhold::IsLocked(true);
    Manager()->Open<UIStarholdPermadeathEndWindow>();
    return window;
}

void UIStarholdWindow::OpenMenuPause()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager || !manager->GetWindow<UIWindowMenuPause>()) {
        WarnMissing(typeid(UIWindowMenuPause));
        return;
    }
    UIStarhold::IsLocked(true);
    Brasswick::GameSystems::Contexts::GameContextSystem::AddTemporaryLayer();
    manager->Open<UIWindowMenuPause>();
}

void UIStarholdWindow::Load(std::shared_ptr<SaveState> save) { pauseWindows->Load(std::move(save)); }

const std::shared_ptr<SaveState>& UIStarholdWindow::LoadSaveState() const { return pauseWindows->LoadSaveState(); }

void UIStarholdWindow::OnDestroy()
{
    if (instance.Get() == this) instance.Reset();
}

} // namespace Cindral::Hub
