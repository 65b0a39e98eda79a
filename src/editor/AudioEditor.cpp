#include "editor/AudioEditor.h"

#include "audio/AudioProcessorBase.h"
#include "editor/MainScreen.h"
#include "resources/EmbeddedResources.h"
#include "shell/ProductFactoryBase.h"

AudioEditor::AudioEditor(AudioProcessorBase& processorToEdit)
    : AudioEditorBase(*processorToEdit.getServiceProvider(), processorToEdit)
{
    setZoom(readStoredZoom());
    // The product's controls and their state listeners join the deferred body as they are built.
    init([this] { createUi(); });
}

AudioEditor::~AudioEditor() = default;

juce::Point<int> AudioEditor::getDefaultSize() const
{
    auto const& identity = productFactory.getIdentity();
    return {identity.editorWidth, identity.editorHeight};
}

void AudioEditor::createUi()
{
    mainScreen = new MainScreen(*this);
    mainScreen->setImage(EmbeddedResources::background_svg, true);
    mainScreen->addFxpMenuEntriesToPresetMenuSection();
}
