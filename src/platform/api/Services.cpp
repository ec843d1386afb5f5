#include "platform/api/Services.h"

namespace parlivo {

Services& services()
{
    static Services installed;
    return installed;
}

} // namespace parlivo
