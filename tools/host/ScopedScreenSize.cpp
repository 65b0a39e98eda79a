/*
 * Switches the X server's first output, on its first CRTC, to a newly made mode for the object's
 * lifetime through RandR. The constructor records the output and its current mode, creates and
 * adds the new mode, and keeps it in mode only when show succeeds; otherwise it removes the mode
 * again. The destructor shows the recorded mode, then deletes and destroys the created one, and
 * closes the connection.
 */
#include "ScopedScreenSize.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <string>

namespace scoped_screen_size
{
namespace
{
// Frees RandR replies when their unique_ptr goes out of scope, on every early return.
struct ResourcesDeleter
{
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};

struct CrtcDeleter
{
    void operator()(XRRCrtcInfo* crtc) const { XRRFreeCrtcInfo(crtc); }
};

using Resources = std::unique_ptr<XRRScreenResources, ResourcesDeleter>;
using Crtc = std::unique_ptr<XRRCrtcInfo, CrtcDeleter>;
} // namespace
} // namespace scoped_screen_size

using namespace scoped_screen_size;

ScopedScreenSize::ScopedScreenSize(int width, int height) : display(XOpenDisplay(nullptr))
{
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || XRRQueryExtension(display, &eventBase, &errorBase) == False)
        return;
    auto const root = DefaultRootWindow(display);
    Resources const resources(XRRGetScreenResources(display, root));
    if (resources == nullptr || resources->ncrtc < 1 || resources->noutput < 1)
        return;
    Crtc const crtc(XRRGetCrtcInfo(display, resources.get(), resources->crtcs[0]));
    if (crtc == nullptr)
        return;
    output = resources->outputs[0];
    ownMode = crtc->mode;

    auto name = std::to_string(width) + "x" + std::to_string(height);
    XRRModeInfo info{};
    info.width = static_cast<unsigned int>(width);
    info.height = static_cast<unsigned int>(height);
    info.hTotal = info.width;
    info.vTotal = info.height;
    // No blanking, so the clock gives 60 frames a second: 800×600 needs 28,800,000.
    info.dotClock = 60ul * info.hTotal * info.vTotal;
    info.name = name.data();
    info.nameLength = static_cast<unsigned int>(name.size());
    auto const created = XRRCreateMode(display, root, &info);
    XRRAddOutputMode(display, output, created);
    // A mode the server refuses is taken back off the output and destroyed, leaving mode at 0 so
    // isSet is false.
    if (show(created))
    {
        mode = created;
        return;
    }
    XRRDeleteOutputMode(display, output, created);
    XRRDestroyMode(display, created);
    XSync(display, False);
}

ScopedScreenSize::~ScopedScreenSize()
{
    if (mode != 0)
    {
        show(ownMode);
        XRRDeleteOutputMode(display, output, mode);
        XRRDestroyMode(display, mode);
        XSync(display, False);
    }
    if (display != nullptr)
        XCloseDisplay(display);
}

bool ScopedScreenSize::show(unsigned long modeToShow) const
{
    // Queried on each call, so the reply includes the mode added after the constructor's own
    // query.
    Resources const resources(XRRGetScreenResources(display, DefaultRootWindow(display)));
    if (resources == nullptr)
        return false;
    auto const crtc = resources->crtcs[0];
    auto shown = output;
    auto const status = XRRSetCrtcConfig(display, resources.get(), crtc, CurrentTime, 0, 0, modeToShow,
                                         RR_Rotate_0, &shown, 1);
    XSync(display, False);
    return status == RRSetConfigSuccess;
}
