/*
 * Polls the modifier keys from a replaceable source each time the task queue runs its pre-hooks,
 * and writes each key into its own boolean model. A listener on the model for control, alt and
 * command held together shows or hides the revealed components.
 */
#include "ui/services/UiModifierState.h"

#include "shell/ServiceProvider.h"
#include "ui/base/ThreeKeyGesture.h"

namespace
{
// Each write carries a context built from the model's own default reason.
void set(SimpleStateModel<bool>& model, bool value)
{
    model.getModifier().setValue(value, StateUpdateContext{model.getDefaultContext().getReason()});
}
} // namespace

UiModifierState::UiModifierState(ServiceProvider& services)
    : uiQueue(services.getService<TaskQueue>(ServiceDomain::message)),
      modifierSource(&juce::ModifierKeys::getCurrentModifiersRealtime),
      revealer(ctrlAltCommandDown,
               [this](StateUpdateContext const&) { reveal(ctrlAltCommandDown.getValue()); })
{
    // Registers this object as a pre-hook of the queue; the destructor takes it off again.
    uiQueue.addPreHook(std::unique_ptr<Task>(this));
    // Fills editor and sets the flag once a service named "AudioEditorBase" appears in the UI
    // domain.
    services.fillServiceDelayed<Service>(editor, ServiceDomain::ui, "AudioEditorBase",
                                         [this](Service&) { editorRegistered = true; });
}

UiModifierState::~UiModifierState()
{
    uiQueue.removePreHook(this, false);
}

void UiModifierState::setModifierSource(ModifierSource source)
{
    jassert(source != nullptr);
    // A null source is rejected, so the previous source stays in use.
    if (source != nullptr)
        modifierSource = std::move(source);
}

void UiModifierState::run()
{
    // Read once per run, so all five flags describe the same moment.
    auto const keys = modifierSource();
    set(shiftDown, keys.isShiftDown());
    set(ctrlDown, keys.isCtrlDown());
    set(altDown, keys.isAltDown());
    set(commandDown, keys.isCommandDown());
    set(ctrlAltCommandDown, ThreeKeyGesture::isHeld(keys));
}

void UiModifierState::reveal(bool shouldShow)
{
    revealedComponents.forEach([shouldShow](juce::Component& component)
                               { component.setVisible(shouldShow); });
}
