#include "timelines/StepHUDINodeTextInfoShow.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <sstream>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoShow::StepHUDINodeTextInfoShow(Entities::INode* node, float duration)
    : node(node), nodeName(Config::NodeName::Of(node)), duration(duration)
{
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine1(std::string text, Brasswick::Engine::Color color)
{
    line1 = std::move(text);
    color1 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine2(std::string text, Brasswick::Engine::Color color)
{
    line2 = std::move(text);
    color2 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine3(std::string text, Brasswick::Engine::Color color)
{
    line3 = std::move(text);
    color3 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine(std::string text, Brasswick::Engine::Color color)
{
    const bool damageLine = !lineHealth.empty() || !lineEnergetic.empty() || !linePhysical.empty();
    if (line1.empty() && !damageLine) return SetLine1(std::move(text), color);
    if (line2.empty()) return SetLine2(std::move(text), color);
    if (line3.empty()) return SetLine3(std::move(text), color);
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLineDamage(std::string text, Grids::DamageConstant::DAMAGE_TYPE type)
{
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
    switch (type) {
        case DAMAGE_TYPE::HEALTH: lineHealth = std::move(text); break;
        case DAMAGE_TYPE::HEALTH_ENERGETIC: lineEnergetic = std::move(text); break;
        case DAMAGE_TYPE::HEALTH_PHYSICAL: linePhysical = std::move(text); break;
        default: SetLine1(std::move(text), {1.0f, 1.0f, 1.0f, 1.0f}); break;
    }
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetDead(bool value)
{
    dead = value;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetFriendlyFire(bool value)
{
    friendlyFire = value;
    return *this;
}

void StepHUDINodeTextInfoShow::Start()
{
    const std::string* first = &line1;
    for (const std::string* line : {&line1, &lineHealth, &lineEnergetic, &linePhysical, &line2, &line3}) {
        if (!line->empty()) {
            first = line;
            break;
        }
    }
    std::ostringstream note;
    note << "StepHUDINodeTextInfoShow " << nodeName << " " << duration << " " << *first;
    Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
