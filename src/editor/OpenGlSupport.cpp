// The X and GLX headers come only into this file: their macros clash with JUCE's names elsewhere.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "editor/OpenGlSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <GL/glx.h>

#include <cstdlib>
#include <cstring>

namespace
{
// The visual JUCE's context asks for first, without multisampling.
bool displayHasFrameBufferConfig()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    if (display == nullptr)
        return false;

    int errorBase = 0;
    int eventBase = 0;
    if (glXQueryExtension(display, &errorBase, &eventBase) == False)
        return false;

    int const attributes[] = {GLX_RENDER_TYPE,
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
    int count = 0;
    auto* symbols = juce::X11Symbols::getInstance();
    auto* configs = glXChooseFBConfig(display, symbols->xDefaultScreen(display), attributes, &count);
    if (configs != nullptr)
        symbols->xFree(configs);
    return count > 0;
}
} // namespace

bool OpenGlSupport::isDisabledByEnvironment()
{
    auto const* value = std::getenv(disableVariable);
    return value != nullptr && std::strcmp(value, "") != 0 && std::strcmp(value, "0") != 0;
}

bool OpenGlSupport::isAvailable()
{
    if (isDisabledByEnvironment())
        return false;
    static bool const available = displayHasFrameBufferConfig();
    return available;
}
