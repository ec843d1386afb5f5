#include "platform/Services.h"

namespace parlivo {

Services& services()
{
    static Services installed;
    return installed;
}

} // namespace parlivo
