/*
 * Shows a delayed hint panel over the main screen's tip line. arm marks the hint as wanted,
 * startWhenArmed starts a single 2,000 ms countdown, and timerCallback reveals the panel and stops
 * the timer; dismiss undoes all three. buildTriggerHint must run before the panel can appear,
 * since every visibility call skips a null panel.
 */
#include "editor/TriggerHint.h"

#include "editor/MainScreen.h"
#include "editor/ProductStyles.h"
#include "resources/EmbeddedResources.h"
#include "ui/base/TopCenter.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopLeftHeight.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/Box.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/elements/TipView.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

void TriggerHint::dismiss()
{
    stopTimer();
    armed = false;
    if (panel != nullptr)
        panel->setVisible(false);
}

void TriggerHint::startWhenArmed()
{
    // The running check keeps repeated periodic calls from restarting the countdown, so the panel
    // appears 2,000 ms after the first call, not after the last.
    if (armed && !isTimerRunning())
        startTimer(delayMilliseconds);
}

void TriggerHint::timerCallback()
{
    if (panel != nullptr)
        panel->setVisible(true);
    // Stopping here makes the timer fire once; a new countdown needs another startWhenArmed.
    stopTimer();
}

bool TriggerHint::isShown() const
{
    return panel != nullptr && panel->isVisible();
}

void buildTriggerHint(TriggerHint& hint, MainScreen& parent, juce::String const& text,
                      juce::String const& helpTip, std::function<void()> helpAction)
{
    auto& services = parent.getServices();
    auto* panel = new Box(services, StyleWrapper(&ProductStyles::triggerHintBox));
    hint.panel = panel;

    auto* label = new LabelElement(services, text, StyleWrapper(&ProductStyles::triggerHintLabel));
    // The label sits 6 pixels from the panel's left edge in a 23-pixel row; the help icon is
    // placed 2 pixels right of it.
    label->addTo(*panel, TopLeftHeight(6, 0, 23));

    auto* help = new ClickControl(services, {});
    SvgElement::Sources sources;
    sources.fill(SvgSource::of(EmbeddedResources::help_1a_svg));
    help->addElement(ElementNames::FRONT,
                     new SvgElement(services, sources, StyleWrapper(&ProductStyles::triggerHintHelpIcon)));
    help->setOnClick(std::move(helpAction));
    help->setTip(helpTip);
    help->addTo(*panel, TopLeft(label->getRight() + 2, 0));

    int width = 0;
    int height = 0;
    // The panel is sized to the farthest right and bottom edges of its children, measured from its
    // own origin.
    for (auto* child : panel->getChildren())
    {
        width = juce::jmax(width, child->getRight());
        height = juce::jmax(height, child->getBottom());
    }
    panel->setSize(width, height);
    panel->setAlwaysOnTop(true);
    auto const* tipView = parent.getTipView();
    // Without a tip view the area is empty, so the panel is centred at x 0 and placed 22 pixels
    // above the screen's top.
    auto const tipArea = tipView != nullptr ? tipView->getBounds() : juce::Rectangle<int>{};
    panel->addTo(parent, TopCenter(tipArea.getX() + tipArea.getWidth() / 2, tipArea.getY() - 22));
    panel->setVisible(false);
}
