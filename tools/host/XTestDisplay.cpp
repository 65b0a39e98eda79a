/*
 * Opens the default display and keeps it only when the XTest extension answers; otherwise closes
 * it, leaving get returning null, which the destructor also handles.
 */
#include "XTestDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestDisplay::XTestDisplay()
{
    auto* opened = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (opened != nullptr && XTestQueryExtension(opened, &eventBase, &errorBase, &major, &minor) == False)
    {
        XCloseDisplay(opened);
        opened = nullptr;
    }
    display = opened;
}

XTestDisplay::~XTestDisplay()
{
    if (display != nullptr)
        XCloseDisplay(display);
}
