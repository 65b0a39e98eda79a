#pragma once

#include "shell/LinkableTaskFactory.h"

// A linkable factory whose tasks are delivered to one target object.
template <typename Target>
class TargetedTaskFactory : public LinkableTaskFactory
{
public:
    class TargetedTask : public LinkableTask
    {
    public:
        virtual void deliver(Target& target) = 0;

        void perform() override
        {
            if (target != nullptr)
                deliver(*target);
        }

        Target* getTarget() const noexcept { return target; }

    private:
        friend class TargetedTaskFactory;
        Target* target = nullptr;
    };

    explicit TargetedTaskFactory(Target* taskTarget) : target(taskTarget) {}

    Target* getTarget() const noexcept { return target; }

protected:
    // Every task of this factory is a TargetedTask.
    void stamp(LinkableTask& task, LinkableTaskFactory* origin) override
    {
        static_cast<TargetedTask&>(task).target = target;
        LinkableTaskFactory::stamp(task, origin);
    }

private:
    Target* target;
};
