#pragma once

#include "shell/EventResponder.h"
#include "shell/TaskQueue.h"
#include "ui/controls/CompositeControl.h"

class TipViewLayout;

// The strip that shows the newest text event with id 1 (tips and status texts), once per drain of the
// "ui" queue: several texts in one drain show only the last, the text shown again changes nothing. An
// empty text hides the view; a text wider than the view scrolls (TipViewLayout). Its elements, added
// by its owner: "BACK_ELEMENT", "TEXT_ELEMENT" (a TextElement), "LEFT_GRADIENT_ELEMENT" and
// "RIGHT_GRADIENT_ELEMENT".
class TipView : public CompositeControl, public EventResponder, private TaskQueue::Task
{
public:
    TipView(ServiceProvider& services, StyleWrapper const& style);
    ~TipView() override;

    void applyStyle() override;
    ConfigurableKind const& kind() const override;
    void handleEvent(Event const& event) override;

    juce::String const& getShownText() const { return shownText; }
    TipViewLayout& getTipLayout() const;

private:
    void run() override;

    TaskQueue& queue;
    juce::String shownText;
    int pendingCount = 0;
    juce::String pendingText;
};
