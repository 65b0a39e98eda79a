#pragma once

#include "document/DocumentConverter.h"
#include "document/PluginState.h"
#include "document/PluginStateLoader.h"
#include "instance/AbstractProductFactory.h"

#include <memory>

class MidiInputAccess;

// The product's factory: its identity, the sidechain bus and the product's services of each domain.
class ProductFactory : public AbstractProductFactory<PluginState, DocumentConverter>
{
public:
    // defaultDocument: the document an instance starts with.
    explicit ProductFactory(PluginStateLoader::Request defaultDocument = getEmbeddedDefaultDocument());
    ~ProductFactory() override;

    static ProductIdentity createIdentity();
    // The document of the embedded default bank.
    static PluginStateLoader::Request getEmbeddedDefaultDocument();

    std::unique_ptr<BusesProperties> createBuses() const override;
    void createSharedServices() override;
    void createAudioServices() override;
    void createMessageServices() override;
    void createUiServices() override;

    // The system's MIDI inputs as the instance will see them; JUCE's devices unless set before the
    // audio services are made.
    void setMidiInputs(std::unique_ptr<MidiInputAccess> inputs);

protected:
    std::unique_ptr<juce::AudioProcessorEditor> buildEditor(AudioProcessorBase& processor) override;

private:
    PluginState& getAudioDocument() const;

    PluginStateLoader::Request const defaultDocument;
    std::unique_ptr<MidiInputAccess> midiInputs;
};
