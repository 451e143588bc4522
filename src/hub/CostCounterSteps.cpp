#include "hub/CostCounterSteps.h"

#include "hub/StarholdConfig.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Hub {

long long CostCounterSteps::Due(float& delay, float speed, float deltaTime, long long left)
{
    if (left <= 0 || !(speed > 0.0f)) return 0;
    const double step = 1.0 / speed;
    double carried = static_cast<double>(delay) - std::max(0.0f, deltaTime);
    if (carried > 0.0) {
        delay = static_cast<float>(carried);
        return 0;
    }
    // Every step whose time has run out on this frame, counted at once: a long frame takes its
    // steps without looping over them.
    const double overdue = std::floor(-carried / step);
    const long long due = overdue >= static_cast<double>(left) ? left : std::min(left, 1 + static_cast<long long>(overdue));
    carried += static_cast<double>(due) * step;
    delay = due == left ? static_cast<float>(step) : static_cast<float>(carried);
    return due;
}

void CostCounterSteps::Evaluate(Brasswick::Engine::Label* label, int cost, const Brasswick::Engine::Color& normal)
{
    static constexpr Brasswick::Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    if (label) label->SetColor(Unaffordable(cost, StarholdConfig::ResourceDataOwned()) ? kRed : normal);
}

} // namespace Cindral::Hub
