#pragma once

#include "platform/util/Color.h"

#include <string>

namespace Cindral::Tools {

// The inspector style of a property group: unset (`none`), an id or a colour. When several
// styles name one group the inspector folds them together with CombineValuesWith.
class NodeStyleGroup {
public:
    std::string group;
    int order = 0;
    int id = 0;
    Brasswick::Engine::Color color;
    bool isColor = false;
    bool none = false;

    NodeStyleGroup(std::string group, int order);
    NodeStyleGroup(int id, std::string group, int order);
    NodeStyleGroup(std::string group, float red, float green, float blue, int order);

    void Copy(const NodeStyleGroup& other);
    // An unset side copies the other; else a colour wins on both sides; else `other` takes this
    // one's id and colour, without the colour flag.
    void CombineValuesWith(NodeStyleGroup& other);
};

} // namespace Cindral::Tools
