#pragma once

namespace Brasswick::Engine {

// Per-frame key and mouse queries for developer tools and the cursor. Only the keys the
// framework asks for. Current() is the headless one until a backend is set.
class IInputQueries {
public:
    enum class Key { None, BackQuote };

    virtual ~IInputQueries() = default;
    // Went down / up during the current frame.
    virtual bool GetKeyDown(Key key) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;

    static IInputQueries& Current();
    // Null restores the headless one.
    static void SetCurrent(IInputQueries* input);
};

} // namespace Brasswick::Engine
