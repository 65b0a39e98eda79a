/*
 * Keeps at most one shield per component, held as a reference in the component's properties under
 * one key; raising it again only restarts its hold time. A timer polls every 50 ms. Once no button
 * is down and a double-click timeout has passed since the last hold, it restores the saved click
 * flags and removes the property, which ends the shield.
 */
#include "ui/base/ClickShield.h"

namespace
{
juce::Identifier const shieldProperty("clickShield");
constexpr int pollMilliseconds = 50;
} // namespace

void ClickShield::raise(juce::Component& area)
{
    if (auto* raised = dynamic_cast<ClickShield*>(area.getProperties()[shieldProperty].getObject()))
        raised->hold();
    else
        area.getProperties().set(shieldProperty, juce::var(new ClickShield(area)));
}

bool ClickShield::isRaised(juce::Component const& area)
{
    return area.getProperties().contains(shieldProperty);
}

ClickShield::ClickShield(juce::Component& shielded) : area(&shielded)
{
    // The flags are saved before they change, so the fall can restore them.
    shielded.getInterceptsMouseClicks(areaTakesClicks, childrenTakeClicks);
    // The area takes every click itself and its children take none.
    shielded.setInterceptsMouseClicks(true, false);
    hold();
    startTimer(pollMilliseconds);
}

ClickShield::~ClickShield()
{
    stopTimer();
}

void ClickShield::hold()
{
    lastBusy = juce::Time::getMillisecondCounter();
}

void ClickShield::timerCallback()
{
    auto* shielded = area.getComponent();
    if (shielded == nullptr)
    {
        stopTimer();
        return;
    }
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        hold();
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
    if (juce::Time::getMillisecondCounter() - lastBusy <
        static_cast<juce::uint32>(juce::MouseEvent::getDoubleClickTimeout()))
        return;
    stopTimer();
    shielded->setInterceptsMouseClicks(areaTakesClicks, childrenTakeClicks);
    // Releases the last reference: this object goes now.
    shielded->getProperties().remove(shieldProperty);
}
