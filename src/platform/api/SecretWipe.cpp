#include "platform/api/SecretWipe.h"

#include <atomic>

namespace parlivo {

void wipeSecret(void* data, std::size_t size)
{
    auto* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

void wipeSecret(std::string& secret)
{
    // Past the size too: a shortened string keeps the old tail in its buffer.
    wipeSecret(secret.data(), secret.capacity());
    secret.clear();
}

} // namespace parlivo
