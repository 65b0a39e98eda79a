#include "editor/AudioEditor.h"

#include "audio/AudioProcessorBase.h"
#include "shell/ProductFactoryBase.h"

AudioEditor::AudioEditor(AudioProcessorBase& processorToEdit)
    : AudioEditorBase(*processorToEdit.getServiceProvider(), processorToEdit)
{
    setZoom(readStoredZoom());
    // The main screen, the product's controls and their state listeners join the deferred body as they
    // are built.
    init({});
}

AudioEditor::~AudioEditor() = default;

juce::Point<int> AudioEditor::getDefaultSize() const
{
    auto const& identity = productFactory.getIdentity();
    return {identity.editorWidth, identity.editorHeight};
}
