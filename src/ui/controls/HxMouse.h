#pragma once

#include "shell/Service.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The UI-domain service that movable values find when they are built: it stands for the editor's leave
// to hide and move the pointer, so it is registered before any of them exists.
class HxMouse : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(HxMouse)
};

// Hides the pointer over the component and on the desktop's main mouse source.
void hidePointer(juce::Component& component);
// Shows the default pointer again over the component and on the main mouse source.
void showMouseCursor(juce::Component& component);
// The main mouse source's screen position, as the desktop reports it.
juce::Point<float> getUnscaledMousePosition();
// Warps the main mouse source to a screen position given as the desktop reports it.
void setUnscaledMousePosition(juce::Point<float> screenPosition);
