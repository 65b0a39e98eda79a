#pragma once

#include "editor/AudioEditorBase.h"

// The product's plugin window, 604 x 308 at 100 %.
class AudioEditor : public AudioEditorBase
{
public:
    static constexpr int defaultWidth = 604;
    static constexpr int defaultHeight = 308;

    // The UI domain must be filled.
    explicit AudioEditor(AudioProcessorBase& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override { return {defaultWidth, defaultHeight}; }
};
