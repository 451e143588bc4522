#pragma once

// The player at the canticle window, for tests of what a canticle choice leads to: each frame,
// while the main task is a canticle window waiting for the player, it picks the first card
// offered (as a click on it does) or closes the window.

#include "blackbox/BlackboxManager.h"
#include "hub/Canticle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/TaskCanticleChoose.h"

#include <memory>

class CanticleWindowPlayer : public Brasswick::Engine::Component {
public:
    enum class ANSWER { FIRST, CLOSE };

    ANSWER answer = ANSWER::FIRST;
    // How many windows were answered.
    int answered = 0;

    void Update() override
    {
        using Cindral::Dungeon::Battle::Tasks::TaskCanticleChoose;
        const auto window = std::dynamic_pointer_cast<TaskCanticleChoose>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask());
        if (!window || window->GetChosen() || window->IsClosed() || last.lock() == window) return;
        last = window;
        ++answered;
        if (answer == ANSWER::CLOSE || window->GetCanticles().empty()) {
            window->OnCanticleCloseTriggered();
        } else {
            window->OnCanticleChooseTriggered(nullptr, window->GetCanticles().front().get());
        }
    }

    // A player on an object of its own in the scene.
    static CanticleWindowPlayer* In(Brasswick::Engine::Scene& scene)
    {
        return scene.CreateGameObject("CanticleWindowPlayer")->AddComponent<CanticleWindowPlayer>();
    }

private:
    // A window answered once is not answered again (a refused card leaves it open).
    std::weak_ptr<Cindral::Dungeon::Battle::Tasks::TaskCanticleChoose> last;
};
