#pragma once

namespace Brasswick::Input {

// An input configuration: registers the input contexts and their interpreters.
class InputConfig {
public:
    virtual ~InputConfig() = default;
    virtual void Destroy() {}
};

} // namespace Brasswick::Input
