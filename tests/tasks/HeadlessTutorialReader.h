#pragma once

// The player of the task tests reads every tutorial popup as soon as it opens, so the tasks that
// show one go on as they do once it is closed. A test that looks at an open popup pauses the
// reader for its lifetime. Each popup that opens is noted in the test's call log as
// "TutorialPopup <first message>", before it is read, so a test sees which popups the player was
// shown and where they came among the other calls.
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
