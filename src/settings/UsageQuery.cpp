#include "settings/UsageQuery.h"

#include "settings/DecimalFormat.h"
#include "translation/DeepLRequest.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace parlivo {

namespace {

using nlohmann::json;

// A member that is a JSON number with an integral value that fits 64 bits.
std::optional<std::int64_t> integralMember(const json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end())
        return std::nullopt;
    if (found->is_number_integer()) {
        if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        return found->get<std::int64_t>();
    }
    if (found->is_number_float()) {
        // 5e5 is as integral as 500000; 2^63 and beyond do not fit.
        const double value = found->get<double>();
        if (std::trunc(value) != value || value < -0x1p63 || value >= 0x1p63)
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

} // namespace

std::string shownUsageText(const char* text)
{
    return QCoreApplication::translate("UsageText", text).toStdString();
}

HttpRequest buildUsageRequest(std::string_view key, const Config& config)
{
    HttpRequest request;
    request.method = "GET";
    request.url = "https://" + deeplHost(key, config) + "/v2/usage";
    request.headers = {{"Authorization", deeplAuthorization(key)}};
    request.idleTimeout = std::chrono::seconds{60};
    return request;
}

std::string allowanceText(std::int64_t count, std::int64_t limit, const std::string& numericLocale)
{
    std::int64_t left = 0;
    if (__builtin_sub_overflow(limit, count, &left))
        left = count < 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    if (left < 0)
        left = 0;
    //: The usage line: %1 characters are left of the month's %2, both written with the locale's digit groups.
    return QCoreApplication::translate("UsageText", "%1 of %2 characters left")
        .arg(QString::fromStdString(formatDecimal(left, numericLocale)),
            QString::fromStdString(formatDecimal(limit, numericLocale)))
        .toStdString();
}

std::string usageText(const HttpResponse& response, const std::string& numericLocale)
{
    if (response.transportError)
        return shownUsageText(UsageText::unreachable);
    std::string text = shownUsageText(response.status == 403 ? UsageText::keyRejected : UsageText::unreachable);
    if (response.body.empty())
        return text;
    const json reply = json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object())
        return text;
    const auto count = integralMember(reply, "character_count");
    const auto limit = integralMember(reply, "character_limit");
    if (count && limit)
        text = allowanceText(*count, *limit, numericLocale);
    return text;
}

} // namespace parlivo
