#pragma once

#include "document/DescribedStateModel.h"
#include "document/LoadingRequester.h"
#include "state/ActiveZoneDisposer.h"
#include "state/BlockLoadStateModel.h"
#include "state/BoolState.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelTreeLoggingRoot.h"

// Identifies a stored document (format version, the product that wrote it) and keeps the transient
// bookkeeping of a live one. A root of modification data of its own without an edit log, so no change
// in here becomes an undo step.
class PluginStateMetaData final
    : public DescribedStateModel<PluginStateMetaData, StateModelTreeLoggingRoot<ComplexStateModel>>
{
public:
    static constexpr char const* typeName = "PluginStateMetaData";
    static constexpr char const* versionKey = "version";
    static constexpr char const* productNameKey = "productName";
    static constexpr char const* productVersionKey = "productVersion";

    static void buildClassDescriptor(StateClassBuilder<PluginStateMetaData>& builder);

    SimpleStateModel<juce::String> version;
    SimpleStateModel<juce::String> productName;
    SimpleStateModel<juce::String> productVersion;
    // Who asked for the load that made this document.
    SimpleStateModel<LoadingRequester> requester;
    // Set by the first user change of a stored member since the last load.
    SimpleStateModel<bool> pluginStateDirty;
    // Takes the objects released while the tree changes; active only in the audio-side document.
    ActiveZoneDisposer disposer;
    SimpleStateModel<juce::String> programName{"Init"};
    SimpleStateModel<juce::String> programTag;
    // Follows the editor; a document load leaves it as it is.
    BlockLoadStateModel<BoolState> editorOpen;
};
