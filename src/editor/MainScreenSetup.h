#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

struct EmbeddedResource;

// What the main screen and the main menu take from the product: where the menu button, the tip line and
// the two logos go and how they look, and the partner's link.
struct MainScreenSetup
{
    using Styling = std::function<void(juce::Component&)>;

    juce::Point<int> menuButtonPosition;
    int menuButtonStyleMode = 0;
    Styling menuButtonStyling;
    bool menuLayer = false;
    int updateMarkerMode = 0;
    juce::Point<int> updateMarkerPosition;
    int tipViewFlag = 0;
    juce::Rectangle<int> tipViewBounds;
    int partnerLogoFlag = 0;
    EmbeddedResource const* partnerLogo = nullptr;
    int partnerLogoPositionMode = 0;
    juce::Point<int> partnerLogoPosition;
    juce::String partnerLinkTitle;
    juce::URL partnerLinkAddress;
    int makerLogoFlag = 0;
    EmbeddedResource const* makerLogo = nullptr;
    // Also the second maker-logo flag.
    int makerLogoStyleMode = 0;
    Styling makerLogoStyling;
    int makerLogoPositionMode = 0;
    juce::Point<int> makerLogoPosition;
};
