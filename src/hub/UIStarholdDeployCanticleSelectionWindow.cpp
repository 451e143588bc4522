#include "hub/UIStarholdDeployCanticleSelectionWindow.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Canticle.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/contexts/GameContextStarholdMissionDeploymentSelectCanticle.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Contexts::GameContextStarholdMissionDeploymentSelectCanticle;

void UIStarholdDeployCanticleSelectionWindow::Show(const std::vector<std::shared_ptr<Canticle>>& excluded,
                                                   std::function<void(const std::shared_ptr<Canticle>&)> onSelected)
{
    offered.clear();
    previewed.reset();
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* starhold = state ? state->dataStarhold.get() : nullptr;
    if (starhold && starhold->canticles) {
        for (const auto& owned : starhold->canticles->owneds) {
            if (owned && std::find(excluded.begin(), excluded.end(), owned) == excluded.end()) offered.push_back(owned);
        }
    }
    onSelect = std::move(onSelected);
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(GameContextStarholdMissionDeploymentSelectCanticle::Instance(), true);
        GameContextSystem::AddLayer(GameContextStarholdMissionDeploymentSelectCanticle::Instance(),
                                    GameContextSystem::INDEX::MAIN);
    }
    Open(false);
}

void UIStarholdDeployCanticleSelectionWindow::Preview(std::shared_ptr<Canticle> canticle)
{
    previewed = std::move(canticle);
}

void UIStarholdDeployCanticleSelectionWindow::UnPreview()
{
    previewed.reset();
}

void UIStarholdDeployCanticleSelectionWindow::Select(const std::shared_ptr<Canticle>& canticle)
{
    if (!canticle || std::find(offered.begin(), offered.end(), canticle) == offered.end()) return;
    auto handTo = std::move(onSelect);
    Close(false);
    if (handTo) handTo(canticle);
}

void UIStarholdDeployCanticleSelectionWindow::Close(bool instant)
{
    onSelect = nullptr;
    previewed.reset();
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(GameContextStarholdMissionDeploymentSelectCanticle::Instance(), true);
    }
    UIPanel::Close(instant);
}

} // namespace Cindral::Hub
