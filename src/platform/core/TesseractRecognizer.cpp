#include "platform/core/TesseractRecognizer.h"

#include "platform/api/Log.h"
#include "platform/core/TesseractLanguages.h"

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sstream>

namespace parlivo {

struct TesseractRecognizer::Job {
    ScreenImage image;
    std::vector<std::string> languages;
    Completion completion;
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> done = false; // completed: by the worker or at the deadline

    void finish(Result result)
    {
        if (!done.exchange(true))
            completion(std::move(result));
    }
};

namespace {

// Tesseract reads best at about 30 px a capital; UI text of 12-16 px is read
// at twice its size, HiDPI text (already that large in device pixels) as it
// is, and so is an area of more than a megapixel, which would take too long.
float upscaleFor(const ScreenImage& image)
{
    const bool large = static_cast<long long>(image.width) * image.height > 1'000'000;
    return image.devicePixelRatio >= 1.5 || large ? 1.0f : 2.0f;
}

// The picture as 8-bit grey, dark text on a light ground (Tesseract's
// models are trained on that; light text on a dark theme is inverted).
Pix* greyPicture(const ScreenImage& image)
{
    Pix* grey = pixCreate(image.width, image.height, 8);
    if (!grey)
        return nullptr;
    l_uint32* data = pixGetData(grey);
    const auto wordsPerLine = static_cast<std::size_t>(pixGetWpl(grey));
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    const auto bytesPerLine = static_cast<std::size_t>(image.bytesPerLine);
    std::uint64_t sum = 0;
    for (std::size_t y = 0; y < height; ++y) {
        std::uint32_t pixel = 0;
        const std::uint8_t* row = image.pixels.data() + y * bytesPerLine;
        l_uint32* line = data + y * wordsPerLine;
        for (std::size_t x = 0; x < width; ++x) {
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            const auto value = static_cast<l_uint8>(
                (((pixel >> 16) & 0xff) * 299 + ((pixel >> 8) & 0xff) * 587 + (pixel & 0xff) * 114) / 1000);
            sum += value;
            SET_DATA_BYTE(line, x, value);
        }
    }
    if (sum < 128 * width * height)
        pixInvert(grey, grey);
    return grey;
}

// Tesseract ends each line with a line feed and each paragraph with an empty
// line; a translation wants a paragraph whole, on one line.
std::string paragraphsOf(const std::string& recognized)
{
    std::string text;
    std::string line;
    bool paragraphOpen = false;
    std::istringstream lines(recognized);
    while (std::getline(lines, line)) {
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r\f") + 1);
        if (line.empty()) {
            paragraphOpen = false;
            continue;
        }
        if (!text.empty())
            text += paragraphOpen ? ' ' : '\n';
        text += line;
        paragraphOpen = true;
    }
    return text;
}

bool cancelled(void* done, int)
{
    return static_cast<std::atomic<bool>*>(done)->load();
}

TextRecognizer::Result timedOut()
{
    TextRecognizer::Result result;
    result.status = TextRecognizer::Status::TimedOut;
    return result;
}

} // namespace

TesseractRecognizer::TesseractRecognizer(std::chrono::milliseconds limit)
    : limit_(limit)
    , worker_([this] { run(); })
    , watchdog_([this] { watch(); })
{
}

TesseractRecognizer::~TesseractRecognizer()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The engine stops at its next look; the waiting ones complete as Failed.
        if (reading_)
            reading_->finish(Result{});
    }
    changed_.notify_all();
    worker_.join();
    watchdog_.join();
}

void TesseractRecognizer::recognize(ScreenImage image, std::vector<std::string> languages, Completion completion)
{
    auto job = std::make_shared<Job>();
    job->image = std::move(image);
    job->languages = std::move(languages);
    job->completion = std::move(completion);
    job->deadline = std::chrono::steady_clock::now() + limit_;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void TesseractRecognizer::run()
{
    // Tesseract's OpenMP threads spin on every core while they wait, which
    // makes a reading slower on a busy machine, not faster: one thread reads.
    omp_set_num_threads(1);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            break;
        std::shared_ptr<Job> job = std::move(jobs_.front());
        jobs_.pop_front();
        if (stopping_ || job->done) {
            lock.unlock();
            job->finish(Result{});
            lock.lock();
            continue;
        }
        reading_ = job;
        lock.unlock();
        Result result = read(*job);
        job->finish(std::move(result));
        lock.lock();
        reading_.reset();
        changed_.notify_all();
    }
    engine_.reset();
}

void TesseractRecognizer::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = std::chrono::steady_clock::time_point::max();
        if (reading_ && !reading_->done)
            next = reading_->deadline;
        for (const auto& job : jobs_)
            if (!job->done)
                next = std::min(next, job->deadline);
        if (next == std::chrono::steady_clock::time_point::max())
            changed_.wait(lock);
        else
            changed_.wait_until(lock, next);
        const auto now = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<Job>> late;
        if (reading_ && !reading_->done && reading_->deadline <= now)
            late.push_back(reading_);
        for (const auto& job : jobs_)
            if (!job->done && job->deadline <= now)
                late.push_back(job);
        lock.unlock();
        for (const auto& job : late) {
            qCWarning(lcApp) << "OCR was cut at its time limit";
            job->finish(timedOut());
        }
        lock.lock();
    }
}

TextRecognizer::Result TesseractRecognizer::read(Job& job)
{
    Result result;
    const auto start = std::chrono::steady_clock::now();
    const ScreenImage& image = job.image;
    if (image.width <= 0 || image.height <= 0 || image.bytesPerLine < 4 * image.width
        || image.pixels.size()
            < static_cast<std::size_t>(image.bytesPerLine) * static_cast<std::size_t>(image.height)) {
        qCWarning(lcApp) << "A screen picture of" << image.width << "x" << image.height << "cannot be read";
        return result;
    }

    const std::string folder = tessdataFolder();
    const TesseractLanguageChoice choice = chooseTesseractLanguages(job.languages, folder);
    result.missingPackages = choice.missingPackages;
    if (choice.languages.empty()) {
        qCWarning(lcApp).noquote() << "No OCR language data in"
                                   << QString::fromStdString(folder.empty() ? "any folder" : folder);
        result.status = Status::NoLanguageData;
        return result;
    }
    if (!engine_ || engineLanguages_ != choice.languages) {
        engine_ = std::make_unique<tesseract::TessBaseAPI>();
        engineLanguages_.clear();
        // Tesseract's diagnostics would reach the user's terminal.
        engine_->SetVariable("debug_file", "/dev/null");
        if (engine_->Init(folder.c_str(), choice.languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
            qCWarning(lcApp).noquote() << "Tesseract could not start with" << QString::fromStdString(choice.languages)
                                       << "from" << QString::fromStdString(folder);
            engine_.reset();
            return result;
        }
        engineLanguages_ = choice.languages;
        engine_->SetPageSegMode(tesseract::PSM_AUTO);
    }

    Pix* grey = greyPicture(image);
    const float scale = upscaleFor(image);
    Pix* picture = grey && scale > 1.0f ? pixScaleGrayLI(grey, scale, scale) : pixClone(grey);
    pixDestroy(&grey);
    if (!picture) {
        qCWarning(lcApp) << "A screen picture could not be prepared for OCR";
        return result;
    }
    engine_->SetImage(picture);
    engine_->SetSourceResolution(static_cast<int>(96 * image.devicePixelRatio * scale));

    tesseract::ETEXT_DESC monitor;
    monitor.cancel = cancelled;
    monitor.cancel_this = &job.done;
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(job.deadline - std::chrono::steady_clock::now());
    monitor.set_deadline_msecs(static_cast<int32_t>(std::max<std::int64_t>(1, left.count())));
    const int failed = engine_->Recognize(&monitor);
    if (job.done || monitor.deadline_exceeded()) {
        result.status = Status::TimedOut;
    } else if (failed != 0) {
        qCWarning(lcApp) << "Tesseract could not read a screen picture";
    } else {
        std::unique_ptr<char[]> text(engine_->GetUTF8Text());
        result.text = paragraphsOf(text ? text.get() : "");
        result.status = result.text.empty() ? Status::NoText : Status::Read;
    }
    engine_->Clear();
    pixDestroy(&picture);
    qCInfo(lcTiming, "OCR of %dx%d in %s: %.1f ms", image.width, image.height, choice.languages.c_str(),
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return result;
}

} // namespace parlivo
