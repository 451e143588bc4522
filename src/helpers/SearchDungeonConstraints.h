#pragma once

namespace Cindral::Config {

// The mission-wide state the exploration and battle rules test.
class SearchDungeonConstraints {
public:
    // True without a current mission, else unless the mission switches the gauge off.
    static bool AwakeningGaugeActive();
};

} // namespace Cindral::Config
