#include "translation/Translate.h"

#include "platform/HttpTransport.h"
#include "platform/LanguageRecognizer.h"
#include "platform/Services.h"
#include "translation/DeepLRequest.h"
#include "translation/KeyStore.h"
#include "translation/LanguageName.h"
#include "translation/Prefs.h"

namespace parlivo {

void deeplTranslate(const std::string& text, const std::string& target, TranslateCompletion completion)
{
    const auto key = readDeepLKey();
    if (!key || key->empty()) {
        completion(std::nullopt, std::nullopt, "Add your DeepL API key in Parlivo → Settings…");
        return;
    }
    // Header injection: a line break in the key would start a header of its own.
    if (!isSendableKey(*key)) {
        completion(std::nullopt, std::nullopt, unsendableKeyMessage);
        return;
    }
    services().http->send(buildTranslateRequest(*key, text, target, services().config),
        [completion = std::move(completion)](HttpResponse response) {
            auto outcome = interpretTranslateReply(response);
            completion(std::move(outcome.translation), std::move(outcome.detectedSource), std::move(outcome.error));
        });
}

void translateSmart(const std::string& text, SmartTranslateCompletion completion)
{
    const std::string home = Prefs::homeLang();
    const std::string other = Prefs::otherLang();
    const auto detected = services().languageRecognizer->dominantLanguage(text);
    const std::string target = (detected && languageBase(*detected) != languageBase(home)) ? home : other;

    deeplTranslate(text, target,
        [target, completion = std::move(completion)](std::optional<std::string> translation,
            std::optional<std::string> detectedSource, std::optional<std::string> error) {
            completion(std::move(translation), detectedSource ? languageName(*detectedSource) : "Auto", target,
                std::move(error));
        });
}

} // namespace parlivo
