/*
 * Wraps a product instance so tests can run its editor. The constructor stores preferences that
 * record an update check as just done and working, and it clears the scaling value. open creates
 * the processor's editor and owns it in window, start runs the posted messages, and tick advances
 * the instance. close drops the editor, and the destructor calls close.
 */
#include "editor/EditorInstance.h"

#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"
#include "ui/support/PostedMessages.h"

EditorInstance::EditorInstance(std::unique_ptr<ProductFactory> factory) : instance(std::move(factory))
{
    auto& preferences = services().getService<Preferences>(ServiceDomain::shared);
    // The time is stored in whole seconds since the epoch.
    preferences.write(PreferenceKeys::LastUpdateCheck, juce::String(juce::Time::currentTimeMillis() / 1000));
    preferences.write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    preferences.write(PreferenceKeys::Scaling, {});
}

EditorInstance::~EditorInstance()
{
    close();
}

AudioEditorBase& EditorInstance::open()
{
    auto* created = instance.processor->createEditorIfNeeded();
    // From here on, window owns the editor, and close or the destructor deletes it.
    window.reset(dynamic_cast<AudioEditorBase*>(created));
    return *window;
}

void EditorInstance::start() const
{
    runPostedMessages();
}

AudioEditorBase& EditorInstance::openAndStart(int ticks)
{
    auto& opened = open();
    start();
    // Ticks after the posted messages have run, so queued work is already in place when the
    // instance advances.
    tick(ticks);
    return opened;
}

void EditorInstance::tick(int count)
{
    for (int i = 0; i < count; ++i)
        instance.tick();
}

void EditorInstance::close()
{
    window.reset();
}
