#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

class RegionClickControl;
class ServiceProvider;

// A dialog's marked-up text with live links, in one of the two text sizes of the style sheet.
namespace RegionText
{
enum class Size
{
    large,
    small
};

// Builds the text (kinds "link" and "e"), wrapped at the parent's width and sized to what it measures,
// adds it to the parent at its current position and appends it to `textControls`. A click on a link
// hands its target to `onLink`.
RegionClickControl& create(ServiceProvider& services, juce::String const& text, juce::Component& parent,
                           std::vector<RegionClickControl*>& textControls,
                           std::function<void(juce::String const&)> onLink, Size size);
} // namespace RegionText
