#pragma once

#include "shell/Service.h"
#include "state/StateModelEnvironment.h"

#include <juce_core/juce_core.h>

// The instance-wide environment below every module environment: it would hand file-path models the
// path stored under their key. This product's documents hold no file-path model, so its table stays
// empty and a visit changes nothing.
class FilePathManager : public StateModelEnvironment, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(FilePathManager)

    void visit(StateModel& model, juce::String const& memberName, Context const& context) override;

    juce::String getPath(juce::String const& key) const;

private:
    juce::HashMap<juce::String, juce::String> paths;
};
