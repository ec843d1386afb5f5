#include "platform/api/Config.h"

#include <cstdlib>

namespace parlivo {

namespace {

void override(std::string& value, const char* variable)
{
    if (const char* text = std::getenv(variable); text && *text)
        value = text;
}

} // namespace

Config Config::fromEnvironment()
{
    Config config;
    override(config.deeplFreeHost, "PARLIVO_DEEPL_FREE_HOST");
    override(config.deeplProHost, "PARLIVO_DEEPL_PRO_HOST");
    override(config.extraCaFile, "PARLIVO_CA_FILE");
    override(config.deeplSignupPage, "PARLIVO_DEEPL_SIGNUP_PAGE");
    override(config.donationPage, "PARLIVO_DONATION_PAGE");
    override(config.appsPage, "PARLIVO_APPS_PAGE");
    return config;
}

} // namespace parlivo
