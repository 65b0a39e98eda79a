#pragma once

// Hears the gestures of a MouseMovable: a press, every value it applies, and the release.
class MouseMovableListener
{
public:
    virtual ~MouseMovableListener() = default;

    virtual void mouseMovableStarted() {}
    virtual void mouseMovableChanged(float value) = 0;
    virtual void mouseMovableEnded() {}
};
