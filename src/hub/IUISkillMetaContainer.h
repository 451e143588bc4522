#pragma once

namespace Cindral::Hub {

class UISkillsMeta;

// A hub screen that offers a commander's skill bar.
class IUISkillMetaContainer {
public:
    virtual ~IUISkillMetaContainer() = default;
    // The screen's skill bar, or null when its scene has none.
    virtual UISkillsMeta* GetSkillsMeta() const = 0;
};

} // namespace Cindral::Hub
