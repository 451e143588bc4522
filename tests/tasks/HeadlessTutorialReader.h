#pragma once

// The player of the task tests reads every tutorial popup as soon as it opens, so the tasks that
// show one go on as they do once it is closed. A test that looks at an open popup pauses the
// reader for its lifetime.
class HeadlessTutorialReader {
public:
    static inline bool reading = true;

    class Pause {
    public:
        Pause() : was(reading) { reading = false; }
        ~Pause() { reading = was; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool was;
    };
};
