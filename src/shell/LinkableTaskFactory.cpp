/*
 * Implements posting, forwarding and linking of tasks. A task is stamped with the delegate as its
 * factory and with an origin, then queued, or dismissed when no queue is attached. When it runs,
 * its factory notifies its listeners, one per outgoing link. Each link hands the task to its
 * destination unless that destination is the origin, and the destination's receive looks up a pipe
 * by the task's key. Links are recorded on both ends, so unlinkAll can remove each side.
 */
#include "shell/LinkableTaskFactory.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace
{
juce::String typeNameOf(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails (a nonzero status), the raw mangled name is used.
    return juce::String(status == 0 ? demangled.get() : type.name());
}

template <typename Pointer, typename Link>
void eraseFirst(std::vector<Pointer>& links, Link* link)
{
    // Compares addresses, so it works for both owning unique_ptr entries and raw pointers; only
    // the first match is removed.
    auto found = std::find_if(links.begin(), links.end(), [link](auto& entry) { return &*entry == link; });
    if (found != links.end())
        links.erase(found);
}
} // namespace

void LinkableTaskFactory::LinkableTask::run()
{
    perform();
    // A task that was never stamped has no factory, so it is performed but not forwarded.
    if (factory != nullptr)
        factory->listeners.notify([this](LinkableTaskFactoryListener& link)
                                  { link.taskProcessed(*this, origin); });
    finished();
}

LinkableTaskFactory::LinkableTaskFactoryLink::LinkableTaskFactoryLink(LinkableTaskFactory& source,
                                                                      LinkableTaskFactory& destination)
    : from(source), to(destination)
{
}

void LinkableTaskFactory::LinkableTaskFactoryLink::taskProcessed(LinkableTask& task,
                                                                 LinkableTaskFactory* origin)
{
    // Skipping the origin stops a task bouncing back: A forwards to B, B reposts it with origin A,
    // and B's link back to A ignores it.
    if (&to != origin)
        to.receive(task, origin);
}

LinkableTaskFactory::LinkableTaskFactory() = default;

LinkableTaskFactory::~LinkableTaskFactory()
{
    delegate = this;
    unlinkAll();
    while (!pipes.empty())
        pipes.pop_back();
    pipeMap.clear();
}

void LinkableTaskFactory::post(LinkableTask* task)
{
    prepare(*task, this);
}

juce::String LinkableTaskFactory::describe() const
{
    auto description =
        (getQueue() != nullptr ? getQueue()->getName() : juce::String()) + ":" + typeNameOf(typeid(*this));
    if (delegate != this)
        description << "(" << delegate->describe() << ")";
    return description;
}

void LinkableTaskFactory::receive(LinkableTask& task, LinkableTaskFactory* origin)
{
    const auto key = task.key();
    // A task whose key is 0 is never handed to a pipe.
    if (key == 0)
        return;
    if (auto* pipe = pipeMap[key])
        pipe->handle(task, origin);
}

void LinkableTaskFactory::prepare(LinkableTask& task, LinkableTaskFactory* origin)
{
    stamp(task, origin);
    enqueue(task);
}

void LinkableTaskFactory::enqueue(LinkableTask& task)
{
    // Attached to nothing, the task would leak (or never go back to its pool).
    if (auto* attachedQueue = getQueue())
        attachedQueue->post(&task);
    else
        task.dismiss();
}

void LinkableTaskFactory::stamp(LinkableTask& task, LinkableTaskFactory* origin)
{
    task.factory = delegate;
    // A null origin, or this factory itself as origin, is replaced by the delegate; for example, a
    // factory delegating to D posts with origin D.
    task.origin = (origin == nullptr || origin == this) ? delegate : origin;
}

void LinkableTaskFactory::link(LinkableTaskFactory& other)
{
    auto& link = *outgoingLinks.emplace_back(std::make_unique<LinkableTaskFactoryLink>(*this, other));
    other.incomingLinks.push_back(&link);
    listeners.addListener(&link);
}

void LinkableTaskFactory::unlinkAll()
{
    for (auto& link : outgoingLinks)
        eraseFirst(link->getTo().incomingLinks, link.get());

    for (auto* link : incomingLinks)
        eraseFirst(link->getFrom().outgoingLinks, link);
    incomingLinks.clear();

    while (!outgoingLinks.empty())
        outgoingLinks.pop_back();
}

bool LinkableTaskFactory::isLinkedTo(const LinkableTaskFactory& other) const
{
    return std::any_of(outgoingLinks.begin(), outgoingLinks.end(),
                       [&other](auto& link) { return &link->getTo() == &other; });
}

void LinkableTaskFactory::addPipe(std::unique_ptr<AbstractPipe> pipe)
{
    for (auto key : pipe->keys())
        pipeMap.set(key, pipe.get());
    pipes.push_back(std::move(pipe));
}
