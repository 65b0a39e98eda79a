#pragma once

#include "editor/AudioEditorBase.h"

// The product's plugin window; its size at 100 % is the product identity's editor size (604 x 308).
class AudioEditor : public AudioEditorBase
{
public:
    // The UI domain must be filled.
    explicit AudioEditor(AudioProcessorBase& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override;
};
