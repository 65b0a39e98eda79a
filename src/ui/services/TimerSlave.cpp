/*
 * Joins the UI domain's TimerSlaves at construction and leaves it at destruction, unless the
 * service has already cleared the pointer.
 */
#include "ui/services/TimerSlave.h"

#include "shell/ServiceProvider.h"
#include "ui/services/TimerSlaves.h"

TimerSlave::TimerSlave(ServiceProvider const& serviceProvider)
    : services(serviceProvider), slaves(&services.getService<TimerSlaves>(ServiceDomain::ui))
{
    slaves->add(*this);
}

TimerSlave::~TimerSlave()
{
    if (slaves != nullptr)
        slaves->remove(*this);
}
