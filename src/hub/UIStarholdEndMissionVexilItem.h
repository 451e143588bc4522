#pragma once

#include "entities/EntityDataBase.h"
#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
}
namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
}

namespace Cindral::Hub {

class UIStarholdCostHandler;

// One enemy kind killed in a finished run: its portrait, how many were killed and what they pay
// (score times kills). The first kill pops the item in, each later one pulses and flashes the
// count. Hidden until first shown.
// Scene fields: "container" (child path of the visible part, required), "costHandler" (child
// path of the counter, required), "portrait" (image) and "nbKilled" (label), both optional.
class UIStarholdEndMissionVexilItem : public Brasswick::Engine::Component {
public:
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
    static constexpr const char* kSoundShow = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_PortraitVexil";
    static constexpr const char* kSoundMore = "event:/UI/UI_MissionRewards/M_UI_MissionR_Multiplication_Vexil";
    static constexpr const char* kSoundCount = "event:/UI/UI_MissionRewards/M_UI_MissionR_Noctrine_Increment";
    static constexpr const char* kTermKilled = "HUB/Mission_End_VexilKilled";
    static constexpr float kPopScale = 1.25f;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kSeconds = 0.25f;

    TYPE type = TYPE::NONE;
    // Kills of the kind counted so far in this report.
    int nbKilledValue = 0;

    // One more kill of the kind; without a definition the item stays hidden and counts nothing.
    void Populate(const Dungeon::Entities::EntityControllableDataBase* definition, TYPE kind);
    void Show(const Dungeon::Entities::EntityControllableDataBase* definition);

    TYPE Kind() const { return type; }
    int Kills() const { return nbKilledValue; }
    // What the kills pay.
    int Counter() const;
    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* NbKilled() const;
    UIStarholdCostHandler* CostHandler() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void Pop() const;
    void Pulse() const;

    std::string container;
    std::string costHandler;
    std::string portrait;
    std::string nbKilled;
    // The count's colour at rest, the one each pulse starts from and comes back to.
    Brasswick::Engine::Color nbKilledColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Cindral::Hub
