#pragma once

#include "platform/api/Services.h"

namespace parlivo::test {

// Installs services for one test and puts the previous set back afterwards.
class ScopedServices {
public:
    ScopedServices()
        : saved_(services())
    {
    }
    ~ScopedServices() { services() = saved_; }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    Services& operator*() { return services(); }
    Services* operator->() { return &services(); }

private:
    Services saved_;
};

} // namespace parlivo::test
