#pragma once

#include "blackbox/ITaskInitializable.h"
#include "platform/util/Color.h"
#include "tasks/attacks/TaskSkillOrbdronePrepare.h"
#include "ui/input/ControllerManager.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeOrbdroneFollowable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Attacks::Tasks {

// The drone's attach aim: every reachable node the drone may attach to is searched at the
// start (a frame per unit examined and per candidate added), with its best flight path, and
// marked. A candidate picked with mouse or touch, or stepped to with a gamepad, shows what
// attaching does there in a floating text and its flight path; validation flies the drone.
class TaskSkillOrbdroneAttachPrepare : public TaskSkillOrbdronePrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    // One line of the floating text.
    struct TextInfo {
        TextInfo(std::string text, Brasswick::Engine::Color color) : text(std::move(text)), color(color) {}
        std::string text;
        Brasswick::Engine::Color color;
    };

    TaskSkillOrbdroneAttachPrepare();
    TaskSkillOrbdroneAttachPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillOrbdroneAttachPrepare() override;

    using Task::Execute;
    // The aiming base, then the one-time pop-up of the drone selection.
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    Brasswick::Engine::Routine GetOrbdroneFollowableNodes();
    Brasswick::Engine::Routine GetDestroyableNodes();
    // The best flight path to the node over its outline cells, cached; null when none reaches it.
    std::shared_ptr<Grids::GridPath> GetPath(Entities::INode* node);
    // The lines of the floating text over the candidate.
    std::vector<TextInfo> GetLines(Entities::INodeOrbdroneFollowable* candidate);

    void OnHovered(Entities::INodeOrbdroneFollowable* candidate, bool centre);
    void OnSelected(Entities::INodeOrbdroneFollowable* candidate);
    void Select(Entities::INodeOrbdroneFollowable* candidate);
    void OnControllerTypeChange(UI::ControllerManager::CONTROLLER_TYPE type);
    void OnDown(UI::ControllerManager::CONTROLLER_MAPPING button);
    void NextTarget();
    void PrevTarget();
    void OnGamepadGridNodeUpdate(Grids::GridNode* cell);
    void OnSubmit();
    void Validate();
    Brasswick::Engine::Routine StartMove();

    void ShowHUD();
    void ShowPath();
    void HidePath();
    void HideHUD();

    bool Contains(const Entities::INodeOrbdroneFollowable* candidate) const { return followableSet.contains(candidate); }

    std::shared_ptr<Brasswick::Engine::FloodPath> fpath;
    std::shared_ptr<Grids::GridPath> path;
    Entities::INodeOrbdroneFollowable* lastNodeHovered = nullptr;
    Entities::INodeMovable* nodeMovable = nullptr;
    // The candidates in the order they were added.
    std::vector<Entities::INodeOrbdroneFollowable*> nodeOrbdroneFollowables;
    std::unordered_map<const Entities::INode*, std::shared_ptr<Grids::GridPath>> cachedPaths;
    std::vector<Entities::INodeDestroyable*> destroyableNodes;
    bool isDeactivated = false;
    Entities::INodeOrbdroneFollowable* selectedTarget = nullptr;

private:
    // Adds the candidate unless it is already listed; false when it was.
    bool Add(Entities::INodeOrbdroneFollowable* candidate);
    // One step through the candidates, forward or back, wrapping.
    void Step(int direction);
    void ChangeSelected(Entities::INodeOrbdroneFollowable* candidate, bool centre);
    void Subscribe(bool add);

    std::unordered_set<const Entities::INodeOrbdroneFollowable*> followableSet;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
