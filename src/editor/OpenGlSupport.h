#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Whether the editor may attach an OpenGL context: the developer switch TOVREL_DISABLE_OPENGL (any value
// but "" and "0") turns it off, and a display that cannot make a GLX frame-buffer configuration (Xvfb
// without GLX, some remote desktops) leaves it off, since JUCE would fail on the render thread. So does a
// renderer that rasterises on the processor (Mesa's llvmpipe, softpipe and swrast, as on virtual machines,
// remote desktops and machines without a GPU driver): there JUCE's own software renderer draws the editor
// at a fraction of the cost and keeps up with the mouse. Without a context the editor works the same.
struct OpenGlSupport
{
    static constexpr char const* disableVariable = "TOVREL_DISABLE_OPENGL";

    static bool isDisabledByEnvironment();
    // Whether a GL_RENDERER text names a renderer that draws on the processor.
    static bool isSoftwareRenderer(juce::String const& renderer);
    // GL_RENDERER of a context made on the display: none when no context can be made, an empty text when
    // the display makes one but names no renderer. Asked of the display server once per process. Message
    // thread.
    static std::optional<juce::String> getRenderer();
    // Asked of the display server once per process. Message thread.
    static bool isAvailable();
};
