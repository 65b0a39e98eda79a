/*
 * Declares a dialog that shows several messages stacked in a scrolling list, with a row of buttons
 * whose index goes to the close callback. Opening without a callback ignores that index. The
 * message texts are fixed at construction; spacing is the vertical gap after each text.
 */
#pragma once

#include "editor/ButtonRowDialog.h"
#include "editor/DialogCallbackHandler.h"
#include "editor/ScrollingList.h"

// Messages one below the other in a scrolling list; the dialog shrinks to them when they are shorter.
class MultiMessageDialog : public ButtonRowDialog, public DialogCallbackHandler<int>
{
public:
    static constexpr int defaultSpacing = 14;

    MultiMessageDialog(int width, int height, juce::String title, juce::StringArray buttonTexts,
                       juce::StringArray messages, int spacing = defaultSpacing);

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void layoutContent() override;
    // Overridden so that the list grows or shrinks with the dialog.
    void grow(int dx, int dy) override;
    void buttonPushed(ClickControl* button, int index) override;
    void open(Callback closeCallback) override { DialogCallbackHandler::open(std::move(closeCallback)); }
    void open();

    ScrollingList& getList() { return list; }

private:
    juce::StringArray const messages;
    int const spacing;
    ScrollingList list;
};
