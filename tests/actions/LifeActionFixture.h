#pragma once

// The battle of the life action tests (see BattleActionFixture), with a unit without life and a
// way to read one action's steps on their own.

#include "support/BattleActionFixture.h"

#include "entities/Node.h"
#include "entities/NodeVexilWarrior.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace BattleActionTests {

class LifeActionFixture : public BattleActionFixture {
protected:
    // A warrior node that was never spawned, named "Lifeless": it has no life record.
    Entities::NodeVexilWarrior* Lifeless()
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Lifeless");
        object->AddComponent<Entities::Node>();
        auto* unit = object->AddComponent<Entities::NodeVexilWarrior>();
        EXPECT_EQ(unit->GetLife(), nullptr);
        return unit;
    }
    // Lets the steps queued so far play, then forgets them, so the next action's steps read
    // on their own.
    void Fresh()
    {
        lanes.Frames(*app, 3);
        lanes.Clear();
        StandInCalls::Clear();
    }
};

} // namespace BattleActionTests
