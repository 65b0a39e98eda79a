#pragma once

#include "shell/Service.h"
#include "shell/TaskQueue.h"
#include "state/SimpleStateModel.h"
#include "state/StateFunctionListener.h"
#include "ui/services/AutoCleanComponentSet.h"

#include <functional>

class ServiceProvider;

// The modifier keys as observable flags, polled at the start of every drain of the "ui" queue (it is a
// pre-hook of that queue), so listeners hear each change once instead of every key event.
class UiModifierState : public TaskQueue::Task, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(UiModifierState)

    using ModifierSource = std::function<juce::ModifierKeys()>;

    // Hooks itself into the message domain's "TaskQueue", which must outlive it, and asks for the editor.
    explicit UiModifierState(ServiceProvider& services);
    ~UiModifierState() override;

    void run() override;

    // Where the keys are read; JUCE's real-time modifier state unless a test sets another source.
    void setModifierSource(ModifierSource source);
    // The keys held at this moment, read from the source now rather than from the last poll.
    juce::ModifierKeys current() const { return modifierSource(); }
    // The editor once it has registered as "AudioEditorBase" in the UI domain, after its content is built;
    // null before. Nothing here reads it.
    Service* getEditor() const { return editor; }
    bool isEditorRegistered() const { return editorRegistered; }

    SimpleStateModel<bool> shiftDown;
    SimpleStateModel<bool> ctrlDown;
    SimpleStateModel<bool> altDown;
    SimpleStateModel<bool> commandDown;
    SimpleStateModel<bool> ctrlAltCommandDown;
    // Shown only while control, alt and command are held together.
    AutoCleanComponentSet<juce::Component> revealedComponents;

private:
    TaskQueue& uiQueue;
    Service* editor = nullptr;
    bool editorRegistered = false;
    ModifierSource modifierSource;
    StateFunctionListener revealer;

    void reveal(bool shouldShow);
};
