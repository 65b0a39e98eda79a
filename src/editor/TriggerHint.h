#pragma once

#include <juce_events/juce_events.h>

#include <functional>

class Box;
class MainScreen;

// A hint panel over the tip line that tells how to trigger the wave while none comes. Armed while its
// speed types are chosen; while the host plays, the editor's periodic hook starts the timer, which shows
// the panel 2,000 ms later. Any trigger or another speed type takes it down. Message thread only.
class TriggerHint : public juce::Timer
{
public:
    static constexpr int delayMilliseconds = 2000;

    void arm() { armed = true; }
    // Stops the timer, disarms and hides the panel.
    void dismiss();
    // The periodic hook's step while the host plays: an armed hint starts its timer unless it runs.
    void startWhenArmed();
    void timerCallback() override;

    bool isArmed() const { return armed; }
    bool isShown() const;

    // A child of the main screen, deleted with it.
    Box* panel = nullptr;

private:
    bool armed = false;
};

// Builds the hint's panel on the main screen, centred 22 pixels above the tip line, hidden: the text and a
// help button that runs the help action.
void buildTriggerHint(TriggerHint& hint, MainScreen& parent, juce::String const& text,
                      juce::String const& helpTip, std::function<void()> helpAction);
