#pragma once

#include "platform/api/TextRecognizer.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tesseract {
class TessBaseAPI;
}

namespace parlivo {

// Tesseract on a worker thread of its own, the language data found at run
// time (TesseractLanguages.h). The engine stays loaded for the languages of
// the last reading, since loading them takes longer than reading an area.
// Tesseract checks its deadline only between words, and not while it lays a
// page out: a watchdog thread completes a reading at its limit as TimedOut
// and tells the engine to stop, whose late result is then dropped.
class TesseractRecognizer final : public TextRecognizer {
public:
    // `limit` is the user's timeLimit; a test that checks what is read, not
    // how fast, gives a loaded machine more.
    explicit TesseractRecognizer(std::chrono::milliseconds limit = timeLimit);
    // Cuts a reading in progress short; readings still waiting complete as Failed.
    ~TesseractRecognizer() override;
    TesseractRecognizer(const TesseractRecognizer&) = delete;
    TesseractRecognizer& operator=(const TesseractRecognizer&) = delete;

    void recognize(ScreenImage image, std::vector<std::string> languages, Completion completion) override;

private:
    struct Job;

    void run();
    void watch();
    Result read(Job& job);

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Job>> jobs_; // guarded by mutex_
    std::shared_ptr<Job> reading_; // the one the engine reads; guarded by mutex_
    bool stopping_ = false; // guarded by mutex_
    std::unique_ptr<tesseract::TessBaseAPI> engine_; // the worker's own
    std::string engineLanguages_; // what engine_ was started with
    std::thread worker_;
    std::thread watchdog_;
};

} // namespace parlivo
