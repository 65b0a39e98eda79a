#pragma once

#include "document/FxpFileFailure.h"
#include "document/PluginStateTransmitter.h"

#include <juce_core/juce_core.h>

class EventFactory;
class PluginStateFactory;
class Preferences;

// Saving the live document to a preset file and loading one back, as the preset menu does once the
// user has chosen a file. Failures reach the user as failure texts; a failed load changes nothing.
class FxpPresetFile
{
public:
    struct Services
    {
        PluginStateTransmitter& transmitter;
        PluginStateFactory& factory;
        EventFactory& events;
        Preferences const& preferences;
    };

    // Writes the live document in the format into the chosen file (".fxp" appended when missing).
    static bool save(juce::File const& chosen, PluginStateTransmitter::Format format,
                     Services const& services);
    // Tells why a choice cannot be saved or loaded when the file it would use stands for a name that is not
    // UTF-8 (ChosenFile), before anything is asked, written, read or remembered. Whether it told.
    static bool refuseSaveOfNameNotUtf8(juce::URL const& chosen, juce::File const& written,
                                        EventFactory& events);
    static bool refuseLoadOfNameNotUtf8(juce::URL const& chosen, EventFactory& events);
    // Loads the chosen file as a preset and hands it to the trees, reporting the outcome.
    static void load(juce::File const& chosen, Services const& services);

private:
    static juce::MemoryBlock writeDocument(PluginStateTransmitter::Format format, Services const& services);
    static PluginStateLoader::Result loadBytes(juce::MemoryBlock const& bytes, Services const& services);
    static juce::String failureReason(juce::File const& file, FxpFileFailure::Cause cause,
                                      juce::Result const& failed);
    // The path as the failure text shows it: a "[" or "|" in a file name is no markup.
    static juce::String shownPath(juce::File const& file);
    static void postSaveFailure(EventFactory& events, juce::File const& file, juce::String const& reason);
    static void postLoadFailure(EventFactory& events, juce::File const& file, juce::String const& reason);
    static void postFailure(EventFactory& events, juce::String const& text);
};
