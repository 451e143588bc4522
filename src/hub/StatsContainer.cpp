#include "hub/StatsContainer.h"

#include "entities/Player.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/serialization/Archive.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"

#include <sstream>
#include <string>

namespace Cindral::Hub {

StatsContainer::~StatsContainer()
{
    EndListen();
}

void StatsContainer::StartListen()
{
    if (listening.on) return;
    listening.on = true;
    Wire(true);
}

void StatsContainer::EndListen()
{
    if (!listening.on) return;
    listening.on = false;
    Wire(false);
}

void StatsContainer::Wire(bool add)
{
    using Brasswick::Delegates::Delegate;
    Dungeon::Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Wire(add, Delegate<>(this, &StatsContainer::AddTurnPlayed));
    Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Wire(add, Delegate<>(this, &StatsContainer::BattleEnd));
}

void StatsContainer::AddTurnPlayed()
{
    ++playedTurns;
}

void StatsContainer::BattleEnd()
{
    inBattle = false;
    ++playedTurns;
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

std::shared_ptr<StatsContainer> StatsContainer::GetRandom()
{
    auto made = std::make_shared<StatsContainer>();
    made->SetRandom();
    return made;
}

void StatsContainer::SetRandom()
{
    using Brasswick::Engine::Random;
    Initialize();
    clicks = Random::Range(10000, 30000);
    battleTime = Random::Range(1000.0f, 100000.0f);
    steps = Random::Range(1000.0f, 100000.0f);
    attacks = Random::Range(10, 200);
    damages = Random::Range(1, 150);
    kills = Random::Range(10, 1000);
    dodges = Random::Range(10, 1000);
    deaths = Random::Range(0, 20);
    pvLost = Random::Range(0, 200);
    playedTurns = Random::Range(1, 30);
    discoveredRooms = Random::Range(5, 25);
    using TYPE = DAMAGE_TYPE;
    for (const TYPE type : {TYPE::PHYSICAL, TYPE::ENERGETIC, TYPE::RANDOM_ARMOR, TYPE::ALL_ARMOR, TYPE::ALL,
                            TYPE::HEALTH_PHYSICAL, TYPE::HEALTH_ENERGETIC, TYPE::HEALTH_RANDOM, TYPE::HEALTH,
                            TYPE::NONE}) {
        (*sufferedDamageType)[type] = Random::Range(0, 50);
        (*attacksDone)[type] = Random::Range(0, 50);
    }
    repairedForgewrights = Random::Range(0, 12);
    cpCollected = Random::Range(0, 30);
    halvanniAttacks = Random::Range(0, 30);
}

StatsContainer operator+(const StatsContainer& a, const StatsContainer& b)
{
    StatsContainer sum;
    sum.clicks = a.clicks + b.clicks;
    sum.battleTime = a.battleTime + b.battleTime;
    sum.steps = a.steps + b.steps;
    sum.attacks = a.attacks + b.attacks;
    sum.damages = a.damages + b.damages;
    sum.kills = a.kills + b.kills;
    sum.dodges = a.dodges + b.dodges;
    sum.deaths = a.deaths + b.deaths;
    sum.pvLost = a.pvLost + b.pvLost;
    sum.playedTurns = a.playedTurns + b.playedTurns;
    sum.discoveredRooms = a.discoveredRooms + b.discoveredRooms;
    for (const StatsContainer* side : {&a, &b}) {
        if (side->vexilsKilled) sum.vexilsKilled->insert(sum.vexilsKilled->end(), side->vexilsKilled->begin(),
                                                         side->vexilsKilled->end());
        if (side->sufferedDamageType) {
            for (const auto& [type, count] : *side->sufferedDamageType) (*sum.sufferedDamageType)[type] += count;
        }
        if (side->attacksDone) {
            for (const auto& [type, count] : *side->attacksDone) (*sum.attacksDone)[type] += count;
        }
    }
    sum.halvanniAttacks = a.halvanniAttacks + b.halvanniAttacks;
    sum.repairedForgewrights = a.repairedForgewrights + b.repairedForgewrights;
    sum.cpCollected = a.cpCollected + b.cpCollected;
    sum.awakeningReachedMaximum = a.awakeningReachedMaximum || b.awakeningReachedMaximum;
    sum.missionDone = a.missionDone + b.missionDone;
    sum.missionDoneWithoutCanticle = a.missionDoneWithoutCanticle + b.missionDoneWithoutCanticle;
    sum.bossKilled = a.bossKilled + b.bossKilled;
    sum.vexilScanned = a.vexilScanned + b.vexilScanned;
    sum.orrivaxKilled = a.orrivaxKilled || b.orrivaxKilled;
    sum.useCanticle = a.useCanticle + b.useCanticle;
    sum.vessantFire = a.vessantFire + b.vessantFire;
    sum.inBattle = a.inBattle || b.inBattle;
    return sum;
}

void StatsContainer::LogStats() const
{
    std::ostringstream line;
    line << "[StatsContainer] clicks " << clicks << ", battleTime " << battleTime << ", steps " << steps
         << ", attacks " << attacks << ", damages " << damages << ", kills " << kills << ", dodges " << dodges
         << ", deaths " << deaths << ", pvLost " << pvLost << ", playedTurns " << playedTurns << ", discoveredRooms "
         << discoveredRooms << ", vexilsKilled " << (vexilsKilled ? vexilsKilled->size() : 0) << ", halvanniAttacks "
         << halvanniAttacks << ", repairedForgewrights " << repairedForgewrights << ", cpCollected " << cpCollected
         << ", awakeningReachedMaximum " << awakeningReachedMaximum << ", missionDone " << missionDone
         << ", missionDoneWithoutCanticle " << missionDoneWithoutCanticle << ", bossKilled " << bossKilled
         << ", vexilScanned " << vexilScanned << ", orrivaxKilled " << orrivaxKilled << ", useCanticle " << useCanticle
         << ", vessantFire " << vessantFire;
    Brasswick::Engine::Log::Info(line.str());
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
