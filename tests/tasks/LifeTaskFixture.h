#pragma once

#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "support/DamageListener.h"

#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "grid/HitInfoShield.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/LaneReader.h"

#include <memory>
#include <string>
#include <vector>

namespace LifeTaskTests {

using namespace SkillTaskBaseTests;
using TYPE = Entities::EntityLife::TYPE;

using HIT_TYPE = Grids::DamageConstant::HIT_TYPE;

// A resolved hit as the hit tasks hand it on: its source and target, its kind, the points per
// pool and the shields that absorbed some.
class SampleHit : public Grids::IHitInfo {
public:
    SampleHit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target, HIT_TYPE type = HIT_TYPE::HIT)
        : info(std::make_shared<Grids::TargetDestroyableInfo>(source, target)), type(type)
    {
    }

    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetInfo() const override { return info; }
    const Grids::HitInfoValues& GetClampedValues() const override { return values; }
    const Grids::HitInfoValues& GetValues() const override { return values; }
    const std::vector<Grids::HitInfoShield>& GetShieldDamages() const override { return shields; }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const override { return Grids::DamageConstant::DAMAGE_TYPE::NONE; }
    HIT_TYPE GetHitType() const override { return type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NORMAL; }
    bool HasHit() const override { return type == HIT_TYPE::HIT || type == HIT_TYPE::HIT_CRITICAL; }
    bool IgnoreOtherBuff() const override { return false; }

    std::shared_ptr<Grids::TargetDestroyableInfo> info;
    HIT_TYPE type;
    Grids::HitInfoValues values;
    std::vector<Grids::HitInfoShield> shields;
};

// A hit of a chosen attack kind.
class KindHit : public SampleHit {
public:
    KindHit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target, TASK_ATTACK_TYPE attack)
        : SampleHit(source, target), attack(attack)
    {
    }
    TASK_ATTACK_TYPE GetAttackType() const override { return attack; }
    TASK_ATTACK_TYPE attack;
};

// The platform service for a test that watches the achievements unlocked; installed while it
// lives.
class AchievementSpy : public Brasswick::Platform::UnknownPlatform {
public:
    std::vector<std::string> unlocked;

    static std::shared_ptr<AchievementSpy> Install()
    {
        auto spy = std::make_shared<AchievementSpy>();
        Brasswick::Platform::Platform::Initialize(spy, std::make_shared<Brasswick::Platform::UnknownPlatformConfig>());
        return spy;
    }
    void UnlockAchievement(const Brasswick::Platform::PlatformAchievement& achievement) override
    {
        unlocked.push_back(achievement.steamId);
    }
};

// The skill-task battle with the player's commander Aldren, the revivable "Vexil Warrior Risen"
// of the content set (its asset is this test's own copy: a row may change it before spawning),
// and a current save whose settings and story the rows set.
class LifeTaskFixture : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        risen = content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior Risen");
        ASSERT_NE(risen, nullptr);
        auto aldren = content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren");
        ASSERT_NE(aldren, nullptr);
        commander = dynamic_cast<Entities::NodeForgewright*>(
            units.Spawn<Entities::Forgewright>(*app, aldren, "Aldren", grid->GetNode(4, 4), cindral));
        ASSERT_NE(commander, nullptr);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        SkillTaskBaseFixture::TearDown();
    }

    // A save in normal difficulty whose campaign option changes enemy life by `percent`.
    Cindral::Saves::SaveDataStarholdStory& UseSaveWithVexilLife(int percent)
    {
        auto state = std::make_shared<Cindral::Saves::SaveState>();
        state->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
        state->dataStarhold->settings = std::make_shared<Cindral::Saves::SaveDataStarholdSettings>();
        state->dataStarhold->settings->Difficulty(Cindral::Boot::GameplayConfig::DIFFICULTY::NORMAL);
        state->dataStarhold->settings->VexilLife(percent);
        state->dataStarhold->story = Cindral::Saves::SaveDataStarholdStory::GetDefault();
        Cindral::Saves::SaveManager::Set(state);
        return *state->dataStarhold->story;
    }

    // A risen warrior named "Risen" on a free cell of the enemy's side, or of the player's.
    Entities::NodeVexilWarrior* SpawnRisen(bool enemy, const std::string& name = "Risen")
    {
        const int index = spawned++;
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, risen, name, grid->GetNode(1 + index % 8, 6 + index / 8),
                                                         enemy ? vexil : cindral);
        StandInCalls::Clear();
        return unit;
    }

    // Ticks until the task has ended; the notes at that moment.
    std::vector<std::string> NotesWhenDone(std::shared_ptr<Blackbox::Tasks::ITask> task, const std::vector<std::string>& prefixes,
                                           int frames = 200)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) app->Tick();
        EXPECT_TRUE(*done);
        return Notes(prefixes);
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }
    // Runs the task as Run does, reading the steps it queues (stepsRead, forgotten first).
    bool RunRead(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 30)
    {
        stepsRead.Clear();
        return stepsRead.Run(*app, std::move(task), frames);
    }
    // The life bar's value and reanimation steps read since, in order, as LaneReader writes them
    // ("StepHUDINodeDestroyableHealthSet Aldren 12/12 3/3 2/2", then " instant" for a value step
    // made instant; "StepHUDINodeDestroyableHealthSetRegeneratePercent Risen 2/3").
    std::vector<std::string> LifeBarSteps() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : stepsRead.All()) {
            if (entry.kind == "StepHUDINodeDestroyableHealthSet") {
                texts.push_back(entry.Text() + (entry.instant ? " instant" : ""));
            } else if (entry.kind == "StepHUDINodeDestroyableHealthSetRegeneratePercent") {
                texts.push_back(entry.Text());
            }
        }
        return texts;
    }

    // "health/max physical/max energetic/max", as the life bar's values are noted.
    static std::string FullText(const Entities::EntityLife& life)
    {
        auto pair = [&](TYPE type) { return std::to_string(life.Get(type)) + "/" + std::to_string(life.GetMax(type)); };
        return pair(TYPE::HEALTH) + " " + pair(TYPE::ARMOR_PHYSICAL) + " " + pair(TYPE::ARMOR_ENERGETIC);
    }

    std::shared_ptr<Entities::VexilWarriorDataBase> risen;
    Entities::NodeForgewright* commander = nullptr;
    int spawned = 0;
    LaneReader stepsRead;
    // Notes each damage shown ("Damaged <unit>").
    SupportTests::DamageListener damages;
};

} // namespace LifeTaskTests
