#pragma once

struct _XDisplay;

// The X server's first output shown in a mode of the given size while this lives, as on a smaller monitor:
// JUCE reads its displays' areas from the outputs when it starts. The output's own mode comes back at the
// end. Nothing changes where there is no display or no RandR extension.
class ScopedScreenSize
{
public:
    ScopedScreenSize(int width, int height);
    ~ScopedScreenSize();
    ScopedScreenSize(ScopedScreenSize const&) = delete;
    ScopedScreenSize& operator=(ScopedScreenSize const&) = delete;

    bool isSet() const { return mode != 0; }

private:
    // Shows the first output in the mode; whether the server took it.
    bool show(unsigned long modeToShow) const;

    _XDisplay* display = nullptr;
    unsigned long output = 0;
    unsigned long ownMode = 0;
    unsigned long mode = 0;
};
