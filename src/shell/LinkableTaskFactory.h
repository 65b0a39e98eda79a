#pragma once

#include "shell/AbstractBroadcaster.h"
#include "shell/RecycableTaskFactory.h"

#include <memory>
#include <vector>

// A task factory that can be linked to factories of other domains: a task that ran here is handed to each
// linked factory (never back to the one it came from), whose pipe for the task's key posts a fresh local
// copy.
class LinkableTaskFactory : public RecycableTaskFactory
{
public:
    class LinkableTask : public TaskQueue::Task
    {
    public:
        // Performs the task, then lets the links of its factory forward it.
        void run() override;
        virtual void perform() = 0;
        virtual void finished() {}

        LinkableTaskFactory* getOrigin() const noexcept { return origin; }
        LinkableTaskFactory* getFactory() const noexcept { return factory; }

    private:
        friend class LinkableTaskFactory;
        LinkableTaskFactory* origin = nullptr;
        LinkableTaskFactory* factory = nullptr;
    };

    class LinkableTaskFactoryListener
    {
    public:
        virtual ~LinkableTaskFactoryListener() = default;
        virtual void taskProcessed(LinkableTask& task, LinkableTaskFactory* origin) = 0;
    };

    using Broadcaster = AbstractBroadcaster<LinkableTaskFactoryListener>;

    // Forwards the tasks of `from` to `to`, except those that came from `to`.
    class LinkableTaskFactoryLink : public Broadcaster::SingleListener
    {
    public:
        LinkableTaskFactoryLink(LinkableTaskFactory& from, LinkableTaskFactory& to);

        void taskProcessed(LinkableTask& task, LinkableTaskFactory* origin) override;

        LinkableTaskFactory& getFrom() const noexcept { return from; }
        LinkableTaskFactory& getTo() const noexcept { return to; }

    private:
        LinkableTaskFactory& from;
        LinkableTaskFactory& to;
    };

    class AbstractPipe
    {
    public:
        virtual ~AbstractPipe() = default;
        virtual void handle(LinkableTask& task, LinkableTaskFactory* origin) = 0;
        virtual juce::Array<TaskKey> keys() const = 0;
    };

    // Hands forwarded tasks of one type to a member of the receiving factory.
    template <typename TaskType, typename FactoryType>
    class Pipe : public AbstractPipe
    {
    public:
        using Handler = void (FactoryType::*)(TaskType&, LinkableTaskFactory*);

        Pipe(FactoryType& receiver, Handler handlerToCall) : factory(receiver), handler(handlerToCall) {}

        void handle(LinkableTask& task, LinkableTaskFactory* origin) override
        {
            (factory.*handler)(static_cast<TaskType&>(task), origin);
        }

        juce::Array<TaskKey> keys() const override { return {TaskType::taskKey()}; }

    private:
        FactoryType& factory;
        Handler handler;
    };

    LinkableTaskFactory();
    ~LinkableTaskFactory() override;

    // Stamps the task with this factory as its origin and queues it.
    virtual void post(LinkableTask* task);
    virtual juce::String describe() const;
    virtual void receive(LinkableTask& task, LinkableTaskFactory* origin);
    virtual void prepare(LinkableTask& task, LinkableTaskFactory* origin);
    virtual void enqueue(LinkableTask& task);

    void link(LinkableTaskFactory& other);
    void unlinkAll();
    bool isLinkedTo(const LinkableTaskFactory& other) const;
    void addPipe(std::unique_ptr<AbstractPipe> pipe);

    // Tasks are stamped with the delegate, so they run and forward as if it had made them.
    void setDelegate(LinkableTaskFactory& newDelegate) noexcept { delegate = &newDelegate; }
    LinkableTaskFactory& getDelegate() const noexcept { return *delegate; }

protected:
    virtual void stamp(LinkableTask& task, LinkableTaskFactory* origin);

private:
    LinkableTaskFactory* delegate = this;
    Broadcaster listeners;
    std::vector<std::unique_ptr<LinkableTaskFactoryLink>> outgoingLinks;
    std::vector<LinkableTaskFactoryLink*> incomingLinks;
    juce::HashMap<TaskKey, AbstractPipe*> pipeMap;
    std::vector<std::unique_ptr<AbstractPipe>> pipes;

    JUCE_DECLARE_NON_COPYABLE(LinkableTaskFactory)
};
