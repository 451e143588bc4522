#include "hub/UIStarholdWindowTeam.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdManager.h"
#include "ui/contexts/GameContextStarholdCohort.h"

namespace Cindral::Hub {

using Brasswick::GameSystems::Contexts::GameContextSystem;

IStarholdSector* UIStarholdWindowTeam::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorTeam>();
}

void UIStarholdWindowTeam::Select()
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextStarholdCohort::Instance(), GameContextSystem::INDEX::MAIN);
    }
}

void UIStarholdWindowTeam::Leave()
{
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
}

} // namespace Cindral::Hub
