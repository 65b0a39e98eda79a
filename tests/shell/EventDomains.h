#pragma once

#include "shell/CollectingEventFactory.h"
#include "shell/EventDispatcher.h"
#include "shell/ImmediateTaskQueue.h"

// The event wiring of an instance: the instance-wide dispatcher and collecting factory on the "ui" queue,
// the message domain's collecting direct factory on "iui", and the audio domain's dispatcher with its
// factory on "audio" and direct factory on "iaudio"; the two main factories are linked both ways.
struct EventDomains
{
    static constexpr int queueCarriers = 1024;

    EventDomains()
    {
        shared.subscribe(CollectingEventFactory::failureId);
        ui.setName("ui");
        ui.addSource(shared);

        messageDirect = new CollectingEventFactory(sharedDispatcher);
        messageDirect->subscribe(CollectingEventFactory::failureId);
        messageDirect->setDelegate(shared);
        iui.addOwnedSource(std::unique_ptr<EventFactory>(messageDirect));

        audioFactory = new EventFactory(audioDispatcher, EventFactory::PayloadRelease::onRetake);
        audio.setName("audio");
        audio.addOwnedSource(std::unique_ptr<EventFactory>(audioFactory));
        audioDirect = new EventFactory(audioDispatcher);
        audioDirect->setDelegate(*audioFactory);
        iaudio.addOwnedSource(std::unique_ptr<EventFactory>(audioDirect));

        audioFactory->link(shared);
        shared.link(*audioFactory);
    }

    void drainAll()
    {
        audio.process();
        ui.process();
    }

    EventDispatcher sharedDispatcher;
    EventDispatcher audioDispatcher;
    CollectingEventFactory shared{sharedDispatcher};
    TaskQueue ui{queueCarriers};
    ImmediateTaskQueue iui{2};
    TaskQueue audio{queueCarriers};
    ImmediateTaskQueue iaudio{2};
    CollectingEventFactory* messageDirect = nullptr;
    EventFactory* audioFactory = nullptr;
    EventFactory* audioDirect = nullptr;
};
