#pragma once

#include "audio/ProductInstance.h"
#include "editor/AudioEditorBase.h"

#include <memory>

// A real plugin instance whose editor the host opens and closes: the one way the tests open the editor.
// The update check is marked as just done, so opening it asks no server; no zoom is stored.
class EditorInstance
{
public:
    explicit EditorInstance(std::unique_ptr<ProductFactory> factory = std::make_unique<ProductFactory>());
    ~EditorInstance();

    // The host's editor request; the deferred start has not run yet.
    AudioEditorBase& open();
    // Runs what the editor posted to the message loop: its deferred start.
    void start() const;
    // Opens, starts and lets the instance timer tick.
    AudioEditorBase& openAndStart(int ticks = 3);
    void tick(int count = 1);
    // The host deletes the editor.
    void close();

    AudioEditorBase* editor() const { return window.get(); }
    ServiceProvider& services() const { return instance.services(); }

    ProductInstance instance;

private:
    std::unique_ptr<AudioEditorBase> window;
};
