#pragma once
// Loads pictures for the texture cache ahead of need. Reading a file, decoding
// it and making its texels takes milliseconds a picture: done on a worker
// thread they never stall a frame. Where the platform has no threads (the
// browser build), the same loader works in frame: one queued picture a frame,
// on the main thread. The host picks the mode when the engine is made.
//
//   loader.request("sf_bg.png", path);     // queued
//   loader.collect(done);                  // once a frame: finished ones
//   LoadedPicture p = loader.take(name, path);  // now, waiting if need be

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/PictureTexels.h"

namespace engine {

// A full-screen picture is well under 1 MB; 16 MiB holds even an unpacked 2048 × 2048 one.
inline constexpr size_t kMostPictureFileBytes = 16u << 20;

struct LoadedPicture {
    std::string name;
    std::string error;          // why it is missing or refused; empty when it loaded
    bool refused = false;       // the file or its header was refused: its size is unknown
    int width = 0, height = 0;  // the whole picture
    PictureTexels texels;
    bool ok() const { return error.empty(); }
};

// Reads and checks one picture file, and decodes it unless only its size is
// wanted; safe on any thread.
LoadedPicture loadPicture(const std::string& name, const std::string& path, bool pixels = true);

class PictureLoader {
public:
    enum class Mode { WorkerThread, InFrame };

    explicit PictureLoader(Mode mode);
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;
    ~PictureLoader();

    void request(const std::string& name, const std::string& path);
    // Drops the queued requests the predicate rejects (a screen went away).
    void keepQueued(const std::function<bool(const std::string& name)>& wanted);
    // Hands over the pictures finished since the last call.
    void collect(std::vector<LoadedPicture>& out);
    // One picture now: a finished one is handed over, one in work waited for,
    // a queued or unknown one loaded on the calling thread.
    LoadedPicture take(const std::string& name, const std::string& path);
    bool idle() const;

private:
    struct Request {
        std::string name, path;
    };
    void work();

    Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> queue_;
    std::string working_;  // the picture the worker is loading now
    std::vector<LoadedPicture> done_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
