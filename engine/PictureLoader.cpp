/*
 * Carries pictures from a queue of requests to a list of finished ones. The worker's loop, or
 * collect() when there is no worker, turns a queued request into a LoadedPicture; collect() or
 * take() then hands it over. One mutex guards the queue, the name in work and the finished list,
 * and one condition variable signals both new requests and finished loads. Reading and decoding
 * run with the mutex released, so a long decode does not block request() or collect().
 */
#include "engine/PictureLoader.h"

#include <algorithm>

#include "engine/FileRead.h"
#include "engine/PictureDecode.h"
#include "engine/PicturePage.h"

namespace engine {

LoadedPicture loadPicture(const std::string& name, const std::string& path, bool pixels) {
    LoadedPicture p;
    p.name = name;
    const FileRead file = readRegularFile(path, kMostPictureFileBytes);
    const PictureInfo info = file.ok() ? readPictureInfo(file.data) : PictureInfo{};
    if (!file.ok() || !info.ok()) {
        p.refused = true;
        p.error = file.ok() ? info.error : file.reason;
        return p;
    }
    // A page, when the file has one, sets the reported size: a 100 × 50 image at offset 10, 20 on
    // a 200 × 100 page counts as 200 × 100.
    const auto page = readPicturePage(file.data, info.width, info.height);
    p.width = page ? page->width : info.width;
    p.height = page ? page->height : info.height;
    if (!pixels) return p;
    const PicturePixels decoded = decodePicture(file.data);
    // A failed decode leaves refused false, because the width and height set above still hold.
    if (!decoded.ok()) {
        p.error = decoded.error;
        return p;
    }
    p.texels = texelsFromRgba(decoded.rgba.data(), decoded.width, decoded.height, page ? page->offsetX : 0,
                              page ? page->offsetY : 0);
    return p;
}

PictureLoader::PictureLoader(Mode mode) : mode_(mode) {
    if (mode_ == Mode::WorkerThread) worker_ = std::thread([this] { work(); });
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    // A load already in work runs to its end before the join returns; without a worker there is
    // nothing to join.
    if (worker_.joinable()) worker_.join();
}

void PictureLoader::request(const std::string& name, const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({name, path});
    }
    changed_.notify_all();
}

void PictureLoader::keepQueued(const std::function<bool(const std::string&)>& wanted) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Request& r) { return !wanted(r.name); });
}

void PictureLoader::collect(std::vector<LoadedPicture>& out) {
    if (mode_ == Mode::InFrame) {
        Request next;
        {
            std::lock_guard lock(mutex_);
            if (!queue_.empty()) {
                next = std::move(queue_.front());
                queue_.pop_front();
            }
        }
        if (!next.name.empty()) out.push_back(loadPicture(next.name, next.path));
    }
    std::lock_guard lock(mutex_);
    for (auto& p : done_) out.push_back(std::move(p));
    done_.clear();
}

LoadedPicture PictureLoader::take(const std::string& name, const std::string& path) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return working_ != name; });
        auto finished =
            std::find_if(done_.begin(), done_.end(), [&](const LoadedPicture& p) { return p.name == name; });
        if (finished != done_.end()) {
            LoadedPicture p = std::move(*finished);
            done_.erase(finished);
            return p;
        }
        // Dropping the queued request keeps the worker from loading the same picture again.
        std::erase_if(queue_, [&](const Request& r) { return r.name == name; });
    }
    return loadPicture(name, path);
}

bool PictureLoader::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && working_.empty();
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Request next = std::move(queue_.front());
        queue_.pop_front();
        working_ = next.name;
        lock.unlock();
        LoadedPicture p = loadPicture(next.name, next.path);
        lock.lock();
        // Storing the picture and clearing the name happen under one lock, so a take() that waited
        // for this name finds the result in done_.
        done_.push_back(std::move(p));
        working_.clear();
        changed_.notify_all();
    }
}

}  // namespace engine
