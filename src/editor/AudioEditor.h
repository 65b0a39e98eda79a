#pragma once

#include "editor/AudioEditorBase.h"

class MainScreen;

// The product's plugin window; its size at 100 % is the product identity's editor size (604 x 308).
class AudioEditor : public AudioEditorBase
{
public:
    // The UI domain must be filled.
    explicit AudioEditor(AudioProcessorBase& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override;

    // Builds what the user sees: the main screen on the background and the editor's menu sections.
    void createUi();

    // The first child; owned by the editor's component tree.
    MainScreen* mainScreen = nullptr;
};
