#pragma once

#include <juce_core/juce_core.h>

#include <map>

using UrlParameterMap = std::map<juce::String, juce::String>;

// The URL with every entry of the three maps appended as a parameter, map after map, each in key
// order. Parameters already on the URL stay in front; a name in two maps is appended twice.
juce::URL withUrlParameters(juce::URL url, const UrlParameterMap& first, const UrlParameterMap& second,
                            const UrlParameterMap& third);
