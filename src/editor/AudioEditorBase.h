#pragma once

#include "services/SystemInformationFacts.h"
#include "shell/EventResponder.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_opengl/juce_opengl.h>

#include <functional>
#include <memory>
#include <vector>

class DawParameterHandler;
class EventFactory;
class MainMenuBuilder;
class OpenGlHandler;
class PluginStateBase;
class Preferences;
class ServiceProvider;
class TimerSlaves;
class UiDomainOwner;
class UiFactory;
class UpdateCheck;

// The plugin window of the framework. Built after the UI domain is filled; builds its content one turn of
// the message loop later (the deferred start) and only then lets the instance timer tick it. Its children
// are laid out in unscaled coordinates and scaled by a transform on each direct child. Message thread only.
class AudioEditorBase : public ServiceProviderCarrier,
                        public juce::AudioProcessorEditor,
                        public juce::DragAndDropContainer,
                        public EventResponder,
                        public Service,
                        public SystemInformationFacts::Editor
{
public:
    TOVREL_SERVICE_INTERFACE(AudioEditorBase)

    static constexpr int scalingMenuSection = 6;
    static constexpr int statusTextId = 1;

    AudioEditorBase(ServiceProvider& services, juce::AudioProcessor& processor);
    // Deletes the remaining children, marks the document's editor closed and tears the UI domain down.
    ~AudioEditorBase() override;

    // The editor's size at 100 %.
    virtual juce::Point<int> getDefaultSize() const = 0;
    // The host parameter a control stands for, or -1.
    int getControlParameterIndex(juce::Component& component) override;
    // Every 50 ms from the instance timer, after the timer slaves, once the editor is ready.
    virtual void tick() {}
    void paint(juce::Graphics& g) override;
    // The host's scale: stored, and the zoom applied again under it.
    void setScaleFactor(float newScale) override;

    static std::vector<int> const& getZoomLevels();
    // Applies a zoom level, capped by the display; a size the host refuses keeps the zoom as it was.
    void setZoom(int level);
    // The largest zoom level that fits the display that holds the editor's centre.
    int getLargestFittingZoom() const;
    int getZoom() const { return zoom; }
    float getHostScaleFactor() const { return hostScaleFactor; }
    SystemInformationReport::EditorPlacement placeReportedEditor() const override;

    // Set once the deferred start has finished; until then the timer ticks neither slaves nor editor.
    bool isReady() const { return ready; }
    // The instance timer's editor step: the timer slaves (unless their list is changing), then tick().
    void timerStep();

    juce::OpenGLContext* getOpenGlContext() const { return openGlContext.get(); }

protected:
    // Posts the deferred start: texts, OpenGL, UI resources, the body, the zoom again, the registration as
    // "AudioEditorBase", the ready flag, the status text and the update check. A start that finds the
    // editor deleted does nothing.
    void init(std::function<void()> deferredBody);
    // The stored "Scaling" preference as a zoom level.
    int readStoredZoom() const;
    // Deletes the child components, the last first.
    void deleteChildren();

    UpdateCheck& updateCheck;
    UiDomainOwner& productFactory;
    Preferences& preferences;
    DawParameterHandler& parameterHandler;
    EventFactory& eventFactory;
    UiFactory& uiFactory;
    TimerSlaves& timerSlaves;
    MainMenuBuilder& mainMenuBuilder;
    OpenGlHandler& openGlHandler;
    PluginStateBase& document;

private:
    void start(std::function<void()> const& deferredBody);
    void attachOpenGlContext();
    void detachOpenGlContext();
    void addScalingMenuSection();
    void chooseZoom(int level);
    void setEditorOpen(bool open);

    std::unique_ptr<juce::OpenGLContext> openGlContext;
    bool ready = false;
    float hostScaleFactor = 1.0f;
    int zoom = 100;
};
