#pragma once
// How the saved game reaches the disk: the seam between the settings store
// and the host. The store hands over the whole text of one frame's end state
// after every frame in which something changed; a writer saves it.
//
// The host picks the writer once, at start-up, in EngineConfig::settingsSaving:
//
//   WriterThread (the default): a thread of the store's own saves each batch,
//       so no frame waits on the disk. When the disk is slower than the game,
//       only the newest batch waits (each one is a whole frame's end state).
//   EndOfFrame: for builds without threads (the browser). The batch is saved
//       on the main thread at the end of the frame that made it.
//
// In both, afterSave (if set) is called after each save that reached the
// disk: on the writer thread or, with EndOfFrame, on the main thread. The
// browser host syncs its file system to IndexedDB there:
//
//   config.settingsSaving = {engine::SettingsSaving::EndOfFrame, [] { syncFileSystem(); }};
//
// Going to the background and quitting call flush(), which returns once
// everything handed over is saved.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class SettingsSaving { WriterThread, EndOfFrame };

struct SettingsSavingConfig {
    SettingsSaving mode = SettingsSaving::WriterThread;
    std::function<void()> afterSave;
};

class SettingsWriter {
public:
    // Saves one batch; false with a reason when it did not reach the disk. Runs on the writer's thread.
    using SaveFunction = std::function<bool(const std::string& text, std::string& why)>;

    static std::unique_ptr<SettingsWriter> create(SettingsSavingConfig config, SaveFunction save);
    virtual ~SettingsWriter() = default;  // saves what is still handed over first

    virtual void submit(std::string text) = 0;
    virtual void flush() = 0;

    // The outcome of the newest save since the last call: empty if none
    // finished, "" if it succeeded, the reason if it failed.
    virtual std::optional<std::string> takeOutcome() = 0;
};

}  // namespace engine
