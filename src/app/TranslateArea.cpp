#include "app/AreaReading.h"
#include "app/TranslateCommand.h"

#include "platform/api/HttpTransport.h"
#include "platform/api/Services.h"
#include "selection/GrabSelection.h"
#include "translation/DeepLRequest.h"
#include "translation/Prefs.h"

#include <QPointer>

#include <utility>

namespace parlivo {

namespace {

CardContent areaCard(const OutcomeCard& outcome, std::optional<QRect> area = std::nullopt)
{
    return {.header = outcome.header, .body = outcome.body, .area = area};
}

} // namespace

void TranslateCommand::translateArea()
{
    if (card_.pinned())
        card_.handBackKeyboard();
    else
        card_.close();
    if (!services().screenAreaPicker) {
        showCard(areaCard(noScreenImageCard()));
        return;
    }
    QPointer<TranslateCommand> self(this);
    // The key first: without one there is nothing to choose an area for.
    inKeyringAction(lookUpDeepLKey, [self](const StoredKey& stored) {
        if (!self || !self->keyReady(stored))
            return;
        auto* picker = services().screenAreaPicker;
        if (!picker)
            return;
        // While the user drags: the request finds its connection open.
        services().http->warmUp(deeplHost(stored.key, services().config));
        const auto press = ++self->presses_;
        self->pressKey_ = holdKey(stored);
        picker->pick([self, press](ScreenAreaPicker::Outcome outcome, ScreenAreaPicker::Area area) {
            if (!self || press != self->presses_)
                return;
            switch (outcome) {
            case ScreenAreaPicker::Outcome::Chosen:
                self->readArea(std::move(area), press);
                return;
            case ScreenAreaPicker::Outcome::NoScreenImage:
                self->pressKey_.reset();
                self->showCard(areaCard(noScreenImageCard()));
                return;
            case ScreenAreaPicker::Outcome::Cancelled:
                self->pressKey_.reset();
                return;
            }
        });
    });
}

void TranslateCommand::readArea(ScreenAreaPicker::Area area, std::uint64_t press)
{
    const QRect place(area.x, area.y, area.width, area.height);
    QPointer<TranslateCommand> self(this);
    readScreenArea(std::move(area.image), areaLanguages(Prefs::homeLang(), Prefs::otherLang()),
        [self, press, place](TextRecognizer::Result reading) {
            if (!self || press != self->presses_)
                return;
            if (const auto card = areaReadingCard(reading)) {
                self->pressKey_.reset();
                self->showCard(areaCard(*card, place));
                return;
            }
            Captured captured;
            captured.text = std::move(reading.text);
            self->translateCaptured(
                captured, press, ReadOffScreen{place, missingLanguageNote(reading.missingPackages)});
        });
}

} // namespace parlivo
