#pragma once

#include <string>

namespace parlivo {

// Web addresses the program calls or opens. Each default can be overridden
// by an environment variable read once at start-up.
struct Config {
    std::string deeplFreeHost = "api-free.deepl.com"; // PARLIVO_DEEPL_FREE_HOST
    std::string deeplProHost = "api.deepl.com"; // PARLIVO_DEEPL_PRO_HOST
    std::string extraCaFile; // PARLIVO_CA_FILE; empty: system CAs only
    std::string deeplSignupPage = "https://www.deepl.com/pro-api"; // PARLIVO_DEEPL_SIGNUP_PAGE
    std::string donationPage = "https://buymeacoffee.com/tavrinor"; // PARLIVO_DONATION_PAGE
    std::string appsPage = "https://tavrinor.com/apps/"; // PARLIVO_APPS_PAGE

    static Config fromEnvironment();
};

} // namespace parlivo
