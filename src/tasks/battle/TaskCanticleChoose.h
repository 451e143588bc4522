#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskRestricted.h"
#include "blackbox/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}
namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}
namespace Cindral::Dungeon::UI {
class UICanticlesBtnChoose;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The canticle window: it opens on the canticles offered and waits for the player. A card whose
// canticle cannot be played now shows why for a moment and leaves the window open; an accepted
// card is played after a short pause, through TaskCanticleActivate. The end callback hears
// whether the window was closed without a choice, before anything is played. With the use flag
// the canticle played counts as one of the mission's used ones.
class TaskCanticleChoose : public Blackbox::Tasks::Task,
                           public Blackbox::Tasks::ITaskActive,
                           public Blackbox::Tasks::ITaskRestricted {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    static constexpr const char* kSoundOpen = "event:/UI/M_UI_apparition_Menu_Cantiques";
    static constexpr float kRefusalSeconds = 1.3f;
    // Between the choice and the prayer, while the chosen card flies off.
    static constexpr float kChosenWait = 1.5f;

    TaskCanticleChoose(Canticles canticles, bool use);
    ~TaskCanticleChoose() override;

    // The commander whose skill offers the choice; it prays whatever the canticle accepts.
    TaskCanticleChoose& SetForgewright(Entities::NodeForgewright* commander);
    // The battle button's window, which shows the canticle tutorial.
    TaskCanticleChoose& SetBaseCanticle(bool value);
    TaskCanticleChoose& OnEnd(std::function<void(bool)> callback);

    const Canticles& GetCanticles() const { return canticles; }
    bool GetUse() const { return use; }
    bool GetBaseCanticle() const { return baseCanticle; }
    Entities::NodeForgewright* GetForgewright() const { return prayingForgewright; }
    const std::shared_ptr<Hub::Canticle>& GetChosen() const { return canticleChoose; }
    bool IsClosed() const { return close; }

    bool CanExecute() override { return !canticles.empty(); }
    void Activate() override;
    void Deactivate() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The window's input, heard while the task is active.
    void OnCanticleChooseTriggered(UI::UICanticlesBtnChoose* button, Hub::Canticle* canticle);
    void OnCanticleCloseTriggered();

private:
    // False when no canticle input can reach the task.
    bool Subscribe(bool add);
    void Refuse(const char* term);

    Canticles canticles;
    bool use;
    Entities::NodeForgewright* prayingForgewright = nullptr;
    bool baseCanticle = false;
    std::function<void(bool)> onEnd;
    std::shared_ptr<Hub::Canticle> canticleChoose;
    bool close = false;
    bool active = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
