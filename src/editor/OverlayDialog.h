#pragma once

#include "editor/AbstractDialog.h"

// A dialog over a darkened backdrop that covers the whole layer and swallows every click, so nothing
// behind the dialog can be reached while it is open.
class OverlayDialog : public AbstractDialog
{
public:
    void createUi(ServiceProvider& services, juce::Component& layer) override;
};
