#pragma once

#include "ui/buttons/UIFullButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// One passive skill of the passive list: its icon on the skill family's colours, in the shared
// passive look. Hovering raises the skill pointer events of the bus, then the shared callbacks.
// Its images are child paths below the item ("icon", "background", "border", "halo").
class UISkillsPassiveItem : public UIFullButton {
public:
    using HoverCallback = std::function<void(Data::ISkill*)>;
    using ExitCallback = std::function<void()>;

    // Shared by every item. The screen that sets them keeps the callbacks alive and lets go of
    // them when it is disabled or destroyed; the items then call nothing.
    static inline std::weak_ptr<const HoverCallback> onHover;
    static inline std::weak_ptr<const ExitCallback> onExit;

    void Populate(Data::ISkill* skill);
    // The skill shown; none once it is gone.
    Data::ISkill* GetSkill() const;

    void Enter();
    void Exit();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnterFrom(STATE previous);

    std::weak_ptr<Data::ISkill* const> skill;
    std::string iconPath;
    std::string backgroundPath;
    std::string borderPath;
    std::string haloPath;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UI
