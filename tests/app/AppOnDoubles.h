#pragma once

#include "app/App.h"
#include "card/Card.h"

#include "Doubles.h"
#include "TestConstants.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlivo::test {

// What the card shows, read off its widgets.
struct ShownCard {
    std::string header; // as drawn, in capitals
    std::string body;
    std::optional<std::string> original;
    bool copyEnabled = false;
};

// The whole program on doubles: every platform service in memory, the main
// queue on a virtual clock, and a front program whose copy can be scripted.
class AppOnDoubles : public testing::Test, protected Doubles {
protected:
    AppOnDoubles()
        : dataBefore_(qgetenv("XDG_DATA_HOME"))
    {
        // Each test's history starts empty, in a folder of its own.
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        installAll();
        defaults.setBool("onboarded", true);
        keys.items[keyItem] = "stand-in:fx";
    }

    // Start-up with these command-line arguments; the tasks it queued have run.
    App& started(std::vector<std::string> arguments = {})
    {
        app = std::make_unique<App>();
        app->arguments = std::move(arguments);
        app->start();
        queue.runUntilIdle();
        return *app;
    }

    // The program in front copies `text` 10 ms after the next copy keystroke.
    void frontProgramHolds(const std::string& text)
    {
        focusedProgram.copiesOnPress(++copiesScripted, std::chrono::milliseconds(10), {FakePasteboard::textItem(text)});
    }

    // Lets the capture run its course on the virtual clock.
    void captureRuns() { queue.advance(std::chrono::seconds(5)); }

    // DeepL answers the oldest request with this translation.
    void deeplAnswers(const std::string& translation, const std::string& detected = "DE")
    {
        const nlohmann::json reply
            = {{"translations", {{{"detected_source_language", detected}, {"text", translation}}}}};
        http.respond({std::nullopt, 200, reply.dump()});
        queue.runUntilIdle();
    }

    // The text of the oldest request DeepL received, or nothing.
    std::optional<std::string> sentText(std::size_t request = 0) const
    {
        if (request >= http.requests.size())
            return std::nullopt;
        return nlohmann::json::parse(http.requests[request].body).at("text").at(0).get<std::string>();
    }

public:
    // The card on screen, or nothing.
    std::optional<ShownCard> card() const
    {
        Card* cardWindow = app ? app->command().card().cardWindow() : nullptr;
        if (!cardWindow || !cardWindow->isVisible())
            return std::nullopt;
        ShownCard shown;
        // The header reads on through its target, where that is a control.
        QString header = cardWindow->findChild<QLabel*>("header")->text();
        if (auto* into = cardWindow->findChild<QToolButton*>("translateInto"))
            header += into->text().chopped(2);
        if (auto* after = cardWindow->findChild<QLabel*>("headerAfter"))
            header += after->text();
        shown.header = header.toStdString();
        // A card to type into shows no body until its first translation.
        if (auto* body = cardWindow->findChild<QTextEdit*>("body"))
            shown.body = body->toPlainText().toStdString();
        if (auto* original = cardWindow->findChild<QTextEdit*>("original"))
            shown.original = original->toPlainText().toStdString();
        shown.copyEnabled = cardWindow->findChild<QPushButton*>("copy")->isEnabled();
        return shown;
    }

    // What the card's Copy and Replace act on, or nothing when no card
    // offers them.
    std::optional<std::string> copyText() const
    {
        const CardContent* shown = app ? app->command().card().shown() : nullptr;
        if (!shown || !shown->translation)
            return std::nullopt;
        return shown->translation->text;
    }

protected:
    ~AppOnDoubles() override
    {
        app.reset();
        qputenv("XDG_DATA_HOME", dataBefore_);
    }

    QTemporaryDir dataHome;
    std::unique_ptr<App> app;
    int copiesScripted = 0;

private:
    QByteArray dataBefore_;
};

} // namespace parlivo::test
