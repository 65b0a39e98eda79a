/*
 * Builds a request URL by appending three parameter maps in turn, each entry through
 * juce::URL::withParameter.
 */
#include "services/UrlParameters.h"

juce::URL withUrlParameters(juce::URL url, const UrlParameterMap& first, const UrlParameterMap& second,
                            const UrlParameterMap& third)
{
    for (const auto* map : {&first, &second, &third})
        for (const auto& [name, value] : *map)
            url = url.withParameter(name, value);

    return url;
}
