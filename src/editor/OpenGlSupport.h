#pragma once

// Whether the editor may attach an OpenGL context: the developer switch TOVREL_DISABLE_OPENGL (any value
// but "" and "0") turns it off, and a display that cannot make a GLX frame-buffer configuration (Xvfb
// without GLX, some remote desktops) leaves it off, since JUCE would fail on the render thread. Without a
// context the editor draws with JUCE's software renderer and works the same.
struct OpenGlSupport
{
    static constexpr char const* disableVariable = "TOVREL_DISABLE_OPENGL";

    static bool isDisabledByEnvironment();
    // Asked of the display server once per process. Message thread.
    static bool isAvailable();
};
