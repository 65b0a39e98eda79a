#pragma once

#include "document/LoadingRequester.h"
#include "document/PluginStateLoader.h"
#include "shell/Event.h"

class EventFactory;

// Tells the user how a load went: a status line, and the errors and warnings as one failure text.
class LoadResultReport
{
public:
    static constexpr EventId statusTextId = 1;
    static constexpr EventId failureTextId = 2;

    // The one-line outcome: success; the failure of the default document; the failure of any other
    // load, whatever its cause.
    static juce::String outcomeMessage(PluginStateLoader::Result const& result, LoadingRequester requester);
    // "Errors:\n- a\n- b\n\n" then "Warnings:\n- ...\n\n"; empty when there is neither.
    static juce::String details(PluginStateLoader::Result const& result);
    // Posts the failure text (headline and details) when there are details, then the status line when
    // there is one.
    static void post(PluginStateLoader::Result const& result, EventFactory& events);

private:
    static juce::String list(juce::String const& heading, juce::StringArray const& texts);
};
