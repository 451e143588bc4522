#pragma once

// Weapon shots on the real timeline: a shipped container template played by the container
// step at frames of 1/30 s, with a timed log of what the shot does (part plays and ends,
// arrival, completion, the beam's collapse, the end of following, parts gone, destruction),
// polled after every frame.

#include "EffectFixture.h"

#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "framework/rendering/Engine3D.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace EffectTests {

constexpr float kShotFrame = 1.0f / 30.0f;

// One line of a shot's log: what happened and when, in seconds after the container's Play.
struct Logged {
    std::string what;
    float at = 0.0f;
};

class WeaponShotFixture : public EffectFixture {
protected:
    using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

    void SetUp() override
    {
        EffectFixture::SetUp();
        Brasswick::Engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override
    {
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        timeline.reset();
        EffectFixture::TearDown();
    }

    // A part to watch: its plays, its end and its removal are logged under its name.
    struct Watch {
        std::string name;
        Brasswick::Engine::ObjectRef<Cindral::Dungeon::Effects::VFX> part;
        int plays = 0;
        bool gone = false;
    };

    // The step for the template, built as an attack builds it (the container made now).
    template <class T>
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>> MakeStep(const std::string& path)
    {
        return std::make_shared<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>>(
            path, nullptr, nullptr, std::nullopt, std::nullopt);
    }

    void Listen(Cindral::Dungeon::Effects::VFXProjectileContainer& container)
    {
        container.OnDestinationReached.Add([this] { Note("arrival"); });
        container.OnCompleted.Add([this] { Note("completion"); });
        container.OnDestroyed.Add([this] { Note("destroyed"); });
        shot = &container;
    }
    void WatchPart(const std::string& name, Cindral::Dungeon::Effects::VFX* part)
    {
        ASSERT_NE(part, nullptr) << name;
        watches.push_back({name, part, 0, false});
        // A part's delayed end may still be raised after its shot is gone: only this shot's count.
        part->OnEnded.Add([this, name, at = generation](Cindral::Dungeon::Effects::VFXHandle) {
            if (at == generation) Note(name + " ends");
        });
    }

    // Appends the step, plays the frames (the first frame's timeline update plays it) and
    // polls after each one, until the container is gone and the lane is free or the frames
    // run out.
    void Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step, int frames = 150,
             std::function<void(int)> eachFrame = nullptr)
    {
        if (!timeline) timeline = std::make_unique<Cindral::Dungeon::Blackbox::Timelines::Timeline>();
        timeline->Append(std::move(step), LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
        following = fromMuzzle;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame > 0) Tick();
            if (frame == 0) played = Frame();
            timeline->Update(Brasswick::Engine::Time::DeltaTime());
            Poll();
            if (eachFrame) eachFrame(frame);
            if (!shot && timeline->IsEmpty() && frame > 0) {
                // A few frames more for what outlives the container.
                if (++after > 3) break;
            }
        }
    }

    void Poll()
    {
        for (Watch& watch : watches) {
            if (watch.gone) continue;
            Cindral::Dungeon::Effects::VFX* part = watch.part.Get();
            if (!part) {
                watch.gone = true;
                Note(watch.name + " gone");
                continue;
            }
            if (part->PlayCount() > watch.plays) {
                watch.plays = part->PlayCount();
                Note(watch.name + " plays");
            }
        }
        if (shot && following && !shot->startTransform) {
            following = false;
            Note("stops following");
        }
        if (!shot) following = false;
    }

    void Note(const std::string& what)
    {
        events.push_back({what, static_cast<float>(Frame() - played) * kShotFrame});
    }

    // Every expected line once, within three frames of its time (each link of a chain may
    // come a frame late), and nothing else.
    void ExpectLog(const std::vector<Logged>& expected, const std::string& label)
    {
        std::vector<bool> used(events.size(), false);
        for (const Logged& line : expected) {
            bool found = false;
            for (std::size_t i = 0; i < events.size() && !found; ++i) {
                if (used[i] || events[i].what != line.what) continue;
                used[i] = true;
                found = true;
                EXPECT_NEAR(events[i].at, line.at, 3.1f * kShotFrame) << label << ": " << line.what << "\n" << Text();
            }
            EXPECT_TRUE(found) << label << ": no \"" << line.what << "\"\n" << Text();
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_TRUE(used[i]) << label << ": unexpected \"" << events[i].what << "\" at " << events[i].at << "\n" << Text();
        }
    }
    // Whether `first` was logged before `second` (both logged).
    bool Before(const std::string& first, const std::string& second) const
    {
        int a = -1;
        int b = -1;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (a < 0 && events[i].what == first) a = static_cast<int>(i);
            if (b < 0 && events[i].what == second) b = static_cast<int>(i);
        }
        return a >= 0 && b >= 0 && a < b;
    }
    std::string Text() const
    {
        std::ostringstream out;
        for (const Logged& line : events) out << "  " << line.what << " @" << line.at << "\n";
        return out.str();
    }
    void Clear()
    {
        ++generation;
        events.clear();
        watches.clear();
        shot = nullptr;
        following = false;
        fromMuzzle = false;
        after = 0;
    }

    // The battle's 3D view with its rig, as a battle publishes it.
    Brasswick::Camera::CameraShake* BattleView()
    {
        Brasswick::Engine::GameObject* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
        if (!root) return nullptr;
        Tick();
        auto* view = root->GetComponentInChildren<Brasswick::Rendering::Engine3D>(true);
        if (!view || !view->ContainerCamera()) return nullptr;
        Cindral::Dungeon::Battle::BattleManager::engine3D = view;
        return view->ContainerCamera()->GetGameObject()->GetComponentInChildren<Brasswick::Camera::CameraShake>(true);
    }

    static bool Finite(glm::vec3 value) { return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z); }

    std::unique_ptr<Cindral::Dungeon::Blackbox::Timelines::Timeline> timeline;
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::Effects::VFXProjectileContainer> shot;
    std::vector<Watch> watches;
    std::vector<Logged> events;
    std::int64_t played = 0;
    bool following = false;
    // Set when the shot is played from a muzzle node: its end of following is logged.
    bool fromMuzzle = false;
    int after = 0;
    int generation = 0;
};

} // namespace EffectTests
