#pragma once

#include <string_view>

namespace Brasswick::Engine {

// What a LocalizedText writes its translation into: the label (or any text holder) on the
// same scene object implements it. The UI toolkit's label is meant to be one.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetLocalizedText(std::string_view text) = 0;
};

} // namespace Brasswick::Engine
