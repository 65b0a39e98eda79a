/*
 * The order is fixed: workers stop before the first drain, links are cut only after both queues
 * have run, and a last drain of both queues follows the peer reset.
 */
#include "instance/MessageDomainTeardown.h"

#include "instance/ProductFactoryBase.h"
#include "shell/EventFactory.h"
#include "shell/WorkerHandler.h"
#include "state/AudioModificationDispatcher.h"
#include "state/StateModelUpdateFactory.h"
#include "state/UserModificationDispatcher.h"

void MessageDomainTeardown::operator()() const
{
    parts.factory.getService<WorkerHandler>(ServiceDomain::shared).stopAll();
    drainBoth();
    parts.factory.getService<EventFactory>(ServiceDomain::shared).unlinkAll();
    parts.messageUpdates.unlinkAll();
    // The ui queue runs again after unlinking and before the dispatcher peers are cleared.
    parts.uiQueue.process();
    parts.userDispatcher.setPeer(nullptr);
    parts.audioDispatcher.setPeer(nullptr);
    drainBoth();
}

void MessageDomainTeardown::drainBoth() const
{
    parts.audioQueue.process();
    parts.uiQueue.process();
}
