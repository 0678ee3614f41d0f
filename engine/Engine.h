#pragma once
// One running engine: the director and every service a screen reaches. The
// host (window or headless runner) or a test creates one; screens reach it
// through Engine::current() or the short accessors below. Creating a fresh
// Engine per test keeps state from leaking between tests.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/ActionManager.h"
#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "engine/UrlOpener.h"

namespace engine {

// Measures a line of text (a renderer with fonts sets one); empty means estimate.
using TextMeasure = std::function<Size(const std::string& text, const std::string& font, float size)>;
Size estimateTextSize(const std::string& text, float fontSize);

struct EngineConfig {
    std::string resourceDir;              // where pictures, sounds and fonts live
    std::string dataDir;                  // the settings store's folder; empty keeps it in memory
    SettingsSavingConfig settingsSaving;  // how saves reach the disk (SettingsWriter.h)
    std::ostream* traceOutput = nullptr;  // set before the store opens, so its warnings are traced
    std::unique_ptr<AudioBackend> audio;  // silent when null
    std::unique_ptr<UrlBackend> urls;     // opens nothing when null
    std::unique_ptr<AdsBackend> ads;      // the desktop stand-in when null
    TextMeasure textMeasure;              // estimates when empty; set before the first screen is made
    bool quietLog = false;
    // Pictures loaded ahead of need: on a worker thread, or (without threads) a picture a frame;
    // each build's host chooses (host/PictureLoading.h).
    PictureLoader::Mode pictureLoading = PictureLoader::Mode::WorkerThread;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();
    static bool exists();

    // The host calls this after every frame: the settings changed in it are saved as one batch.
    void endFrame() { store_.commit(); }

    Trace& trace() { return trace_; }
    Log& log() { return log_; }
    SettingsStore& store() { return store_; }
    TextureCache& textures() { return textures_; }
    AudioEngine& audio() { return audio_; }
    Ads& ads() { return ads_; }
    UrlOpener& urls() { return urls_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return events_; }
    Director& director() { return director_; }
    const TextMeasure& textMeasure() const { return textMeasure_; }
    void setTextMeasure(TextMeasure m) { textMeasure_ = std::move(m); }
    const std::string& resourceDir() const { return resourceDir_; }

private:
    Engine* previous_;
    std::string resourceDir_;
    Trace trace_;
    Log log_;
    SettingsStore store_;
    TextureCache textures_;
    AudioEngine audio_;
    Ads ads_;
    UrlOpener urls_;
    ActionManager actions_;
    EventDispatcher events_;
    TextMeasure textMeasure_;
    Director director_;  // last: its scenes go before the services they use
};

inline Director& director() { return Engine::current().director(); }
inline AudioEngine& audio() { return Engine::current().audio(); }
inline SettingsStore& store() { return Engine::current().store(); }

}  // namespace engine
