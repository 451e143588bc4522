#include "hub/StatsContainer.h"

#include "entities/Player.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Hub {

StatsContainer::~StatsContainer()
{
    EndListen();
}

void StatsContainer::StartListen()
{
    listening.on = true;
}

void StatsContainer::EndListen()
{
    listening.on = false;
}

void StatsContainer::Update()
{
    if (!IsListening()) StartListen();
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        const Brasswick::Engine::Mouse& mouse = app->Input().GetMouse();
        if (mouse.GetButtonDown(0) || mouse.GetButtonDown(1)) ++clicks;
    }
    if (inBattle) battleTime += Brasswick::Engine::Time::DeltaTime();
}

void StatsContainer::Initialize()
{
    if (!sufferedDamageType) sufferedDamageType.emplace();
    if (!attacksDone) attacksDone.emplace();
    if (!vexilsKilled) vexilsKilled.emplace();
}

void StatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("clicks", clicks);
    archive.Field("battleTime", battleTime);
    archive.Field("steps", steps);
    archive.Field("attacks", attacks);
    archive.Field("damages", damages);
    archive.Field("kills", kills);
    archive.Field("dodges", dodges);
    archive.Field("deaths", deaths);
    archive.Field("pvLost", pvLost);
    archive.Field("playedTurns", playedTurns);
    archive.Field("discoveredRooms", discoveredRooms);
    archive.Field("vexilsKilled", vexilsKilled);
    archive.Field("halvanniAttacks", halvanniAttacks);
    archive.Field("sufferedDamageType", sufferedDamageType);
    archive.Field("attacksDone", attacksDone);
    archive.Field("repairedForgewrights", repairedForgewrights);
    archive.Field("cpCollected", cpCollected);
    archive.Field("awakeningReachedMaximum", awakeningReachedMaximum);
    archive.Field("missionDone", missionDone);
    archive.Field("missionDoneWithoutCanticle", missionDoneWithoutCanticle);
    archive.Field("bossKilled", bossKilled);
    archive.Field("vexilScanned", vexilScanned);
    archive.Field("orrivaxKilled", orrivaxKilled);
    archive.Field("useCanticle", useCanticle);
    archive.Field("vessantFire", vessantFire);
    archive.Field("inBattle", inBattle);
    if (!archive.IsReading()) return;
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
    if (vexilsKilled) {
        for (TYPE kind : *vexilsKilled) {
            if (kind < TYPE::NONE || kind > TYPE::KYRATHI_BOSS) archive.Fail("unknown value of vexilsKilled");
        }
    }
    const auto checkTable = [&](const std::optional<std::map<DAMAGE_TYPE, int>>& table, const char* name) {
        if (!table) return;
        for (const auto& entry : *table) {
            if (!Dungeon::Grids::DamageConstant::IsValid(entry.first)) {
                std::string message = "unknown value of ";
                message += name;
                archive.Fail(message);
            }
        }
    };
    checkTable(sufferedDamageType, "sufferedDamageType");
    checkTable(attacksDone, "attacksDone");
}

} // namespace Cindral::Hub
