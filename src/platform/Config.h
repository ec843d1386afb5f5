#pragma once

#include <string>

namespace parlivo {

// Web addresses the program calls or opens. Each default can be overridden
// by an environment variable read once at start-up.
struct Config {
    std::string deeplFreeHost = "api-free.deepl.com"; // PARLIVO_DEEPL_FREE_HOST
    std::string deeplProHost = "api.deepl.com"; // PARLIVO_DEEPL_PRO_HOST
    std::string extraCaFile; // PARLIVO_CA_FILE; empty: system CAs only

    static Config fromEnvironment();
};

} // namespace parlivo
