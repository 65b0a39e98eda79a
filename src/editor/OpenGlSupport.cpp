// The X and GLX headers come only into this file: their macros clash with JUCE's names elsewhere.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "editor/OpenGlSupport.h"
#include "shell/Utf8Decoder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace open_gl_support
{
namespace
{
// The visual JUCE's context asks for first, without multisampling; a probe context draws into a buffer.
int const windowAttributes[] = {GLX_RENDER_TYPE,
                                GLX_RGBA_BIT,
                                GLX_DOUBLEBUFFER,
                                True,
                                GLX_RED_SIZE,
                                8,
                                GLX_GREEN_SIZE,
                                8,
                                GLX_BLUE_SIZE,
                                8,
                                GLX_ALPHA_SIZE,
                                8,
                                None};
int const bufferAttributes[] = {GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, None};

::Display* glxDisplay()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    int errorBase = 0;
    int eventBase = 0;
    if (display == nullptr || glXQueryExtension(display, &errorBase, &eventBase) == False)
        return nullptr;
    return display;
}

// The first configuration that has the attributes, or none.
std::optional<GLXFBConfig> findConfig(::Display* display, int const* attributes)
{
    int count = 0;
    auto* symbols = juce::X11Symbols::getInstance();
    auto* configs = glXChooseFBConfig(display, symbols->xDefaultScreen(display), attributes, &count);
    if (configs == nullptr)
        return std::nullopt;
    std::optional<GLXFBConfig> first;
    if (count > 0)
        first = configs[0];
    symbols->xFree(configs);
    return first;
}

// GL_RENDERER of a throwaway context that draws into a one-pixel buffer; empty when it cannot be made.
juce::String rendererOf(::Display* display, GLXFBConfig config)
{
    auto context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    if (context == nullptr)
        return {};
    int const size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    auto const buffer = glXCreatePbuffer(display, config, size);
    juce::String renderer;
    if (buffer != 0 && glXMakeContextCurrent(display, buffer, buffer, context) == True)
    {
        if (auto const* name = reinterpret_cast<char const*>(glGetString(GL_RENDERER)))
            renderer = Utf8Decoder::decode(name);
        glXMakeContextCurrent(display, None, None, nullptr);
    }
    if (buffer != 0)
        glXDestroyPbuffer(display, buffer);
    glXDestroyContext(display, context);
    return renderer;
}

// None where JUCE's context could not be made; an empty text where it could but the probe names no renderer.
std::optional<juce::String> probeRenderer()
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* display = glxDisplay();
    if (display == nullptr || !findConfig(display, windowAttributes).has_value())
        return std::nullopt;
    auto const bufferConfig = findConfig(display, bufferAttributes);
    return bufferConfig.has_value() ? rendererOf(display, *bufferConfig) : juce::String();
}
} // namespace
} // namespace open_gl_support

bool OpenGlSupport::isDisabledByEnvironment()
{
    auto const* value = std::getenv(disableVariable);
    return value != nullptr && std::strcmp(value, "") != 0 && std::strcmp(value, "0") != 0;
}

bool OpenGlSupport::isSoftwareRenderer(juce::String const& renderer)
{
    auto const name = renderer.toLowerCase();
    return name.startsWith("llvmpipe") || name.startsWith("softpipe") || name.contains("swrast") ||
           name.contains("software rasterizer");
}

std::optional<juce::String> OpenGlSupport::getRenderer()
{
    static auto const renderer = open_gl_support::probeRenderer();
    return renderer;
}

bool OpenGlSupport::isAvailable()
{
    if (isDisabledByEnvironment())
        return false;
    auto const renderer = getRenderer();
    return renderer.has_value() && !isSoftwareRenderer(*renderer);
}
