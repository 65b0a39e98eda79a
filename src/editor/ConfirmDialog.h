#pragma once

#include "editor/ButtonRowDialog.h"
#include "editor/DialogCallbackHandler.h"
#include "editor/ScrollingList.h"

// A message and a hint under the title, and buttons; grows by the lines the texts take beyond one each.
class ConfirmDialog : public ButtonRowDialog, public DialogCallbackHandler<int>
{
public:
    static constexpr int hintTop = 19;

    ConfirmDialog(int width, int height, juce::String title, juce::StringArray buttonTexts,
                  juce::String message, juce::String hint);

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void layoutContent() override;
    void grow(int dx, int dy) override;
    void buttonPushed(ClickControl* button, int index) override;

    RegionClickControl* getMessageText() const { return messageText; }
    RegionClickControl* getHintText() const { return hintText; }
    ScrollingList& getList() { return list; }

private:
    juce::String const message;
    juce::String const hint;
    RegionClickControl* messageText = nullptr;
    RegionClickControl* hintText = nullptr;
    ScrollingList list;
};
