#include "engine/SettingsWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Saves on the main thread, at once: the browser build, which has no threads.
class EndOfFrameWriter final : public SettingsWriter {
public:
    EndOfFrameWriter(SettingsSavingConfig config, SaveFunction save)
        : afterSave_(std::move(config.afterSave)), save_(std::move(save)) {}

    void submit(std::string text) override {
        std::string why;
        const bool ok = save_(text, why);
        outcome_ = ok ? std::string() : why;
        if (ok && afterSave_) afterSave_();
    }
    void flush() override {}
    std::optional<std::string> takeOutcome() override { return std::exchange(outcome_, std::nullopt); }

private:
    std::function<void()> afterSave_;
    SaveFunction save_;
    std::optional<std::string> outcome_;
};

// Saves on a thread of its own; the main thread only hands over text.
class ThreadWriter final : public SettingsWriter {
public:
    ThreadWriter(SettingsSavingConfig config, SaveFunction save)
        : afterSave_(std::move(config.afterSave)), save_(std::move(save)), thread_([this] { run(); }) {}

    ~ThreadWriter() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();  // the thread saves what is pending before it ends
    }

    void submit(std::string text) override {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(text);  // a batch not yet started is replaced by the newer end state
        }
        wake_.notify_all();
    }

    void flush() override {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !saving_; });
    }

    std::optional<std::string> takeOutcome() override {
        std::lock_guard lock(mutex_);
        return std::exchange(outcome_, std::nullopt);
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) return;  // stopping, and nothing left to save
            std::string text = std::move(*pending_);
            pending_.reset();
            saving_ = true;
            lock.unlock();

            std::string why;
            const bool ok = save_(text, why);
            if (ok && afterSave_) afterSave_();

            lock.lock();
            saving_ = false;
            outcome_ = ok ? std::string() : why;
            idle_.notify_all();
        }
    }

    std::function<void()> afterSave_;
    SaveFunction save_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    std::optional<std::string> outcome_;
    bool saving_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace

std::unique_ptr<SettingsWriter> SettingsWriter::create(SettingsSavingConfig config, SaveFunction save) {
    if (config.mode == SettingsSaving::EndOfFrame)
        return std::make_unique<EndOfFrameWriter>(std::move(config), std::move(save));
    return std::make_unique<ThreadWriter>(std::move(config), std::move(save));
}

}  // namespace engine
