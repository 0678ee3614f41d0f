/*
 * Keeps one entry per picture name and moves it from unknown to sized to ready, or to missing for
 * good. Sizes come through get, texels either on demand through texels or ahead of need through
 * prepare and a later collect; both texel paths end in absorb, which alone marks an entry ready.
 * The flags requested and ready decide whether a load is started and whether its result is kept,
 * and dropTexels clears both together with the picture's place in ready_.
 */
#include "engine/TextureCache.h"

#include <algorithm>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr size_t kMostIndexBytes = 1u << 20;
}  // namespace

TextureCache::TextureCache(Log& log, std::string resourceDir, PictureLoader::Mode mode)
    : log_(log), resourceDir_(std::move(resourceDir)), mode_(mode) {}

TextureCache::~TextureCache() = default;

TextureCache::Entry& TextureCache::slot(std::string_view name) {
    // Entries are held by pointer and not erased here, so references to them and views of their
    // names survive a rehash of the map.
    auto it = entries_.find(name);
    if (it != entries_.end()) return *it->second;
    auto e = std::make_unique<Entry>();
    e->info.name = name;
    return *entries_.emplace(std::string(name), std::move(e)).first->second;
}

TextureCache::Entry& TextureCache::sized(std::string_view name) {
    Entry& e = slot(name);
    if (e.sized) return e;
    LoadedPicture header = loadPicture(e.info.name, pathOf(e.info.name), false);
    if (header.refused) {
        refuse(e, header.error);
    } else {
        e.info.width = header.width;
        e.info.height = header.height;
        e.sized = true;
    }
    return e;
}

void TextureCache::refuse(Entry& e, const std::string& why) {
    e.info.missing = true;
    // A size already given out stays, since sprites may have been laid out with it; only a picture
    // never sized becomes 64 by 64.
    if (!e.sized) e.info.width = e.info.height = kPlaceholderSize;
    e.sized = true;
    dropTexels(e);
    const std::string& name = e.info.name;
    log_.warnOnce(name, "picture \"" + name + "\" is refused (" + why + "); a placeholder is shown");
}

const Picture& TextureCache::get(std::string_view name) { return sized(name).info; }

void TextureCache::absorb(Entry& e, LoadedPicture&& loaded, bool keep) {
    if (e.info.missing) return;
    if (loaded.refused) {
        refuse(e, loaded.error);
        return;
    }
    // Taken before the check for a failed load, so a picture whose header was readable keeps its
    // real size when refused.
    if (!e.sized) {
        e.info.width = loaded.width;
        e.info.height = loaded.height;
        e.sized = true;
    }
    if (!loaded.ok()) {
        refuse(e, loaded.error);
        return;
    }
    // A picture first read as 100 by 80 that now loads as 120 by 80 is refused, because nodes
    // already use the old size.
    if (loaded.width != e.info.width || loaded.height != e.info.height) {
        refuse(e, "it changed since it was first read");
        return;
    }
    if (!keep) return;
    e.texels = std::move(loaded.texels);
    e.ready = true;
}

const PictureTexels* TextureCache::texels(const std::string& name) {
    Entry& e = slot(name);
    if (!e.ready && !e.info.missing) {
        // Once a loader exists the picture is asked of it, as it may already be queued or loaded
        // there. A picture loaded this way is not added to ready_: the caller has it in hand.
        LoadedPicture loaded = loader_ ? loader_->take(name, pathOf(name)) : loadPicture(name, pathOf(name));
        e.requested = false;
        absorb(e, std::move(loaded), true);
    }
    return e.ready ? &e.texels : nullptr;
}

void TextureCache::dropTexels(Entry& e) {
    e.texels = {};  // the memory itself goes, not just the size
    // Must run while ready is still set, or a stale name would stay in ready_.
    if (e.ready) std::erase(ready_, e.info.name);
    e.ready = false;
    e.requested = false;
}

void TextureCache::releaseTexels(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) dropTexels(*it->second);
}

void TextureCache::setPreparing(bool on) {
    preparing_ = std::max(0, preparing_ + (on ? 1 : -1));
    // When the last renderer leaves, everything loaded or pending is let go.
    if (preparing_ == 0) keepOnly([](const std::string&) { return false; });
}

void TextureCache::prepare(const std::string& name) {
    if (!preparing()) return;
    Entry& e = slot(name);
    if (e.requested || e.ready || e.info.missing) return;
    if (!loader_) loader_ = std::make_unique<PictureLoader>(mode_);
    e.requested = true;
    loader_->request(name, pathOf(name));
}

void TextureCache::prepareGroup(const std::string& name) {
    if (!preparing()) return;
    for (const std::string& picture : group(name)) prepare(picture);
}

void TextureCache::collect() {
    if (!loader_) return;
    arrived_.clear();
    loader_->collect(arrived_);
    for (LoadedPicture& loaded : arrived_) {
        Entry& e = slot(loaded.name);
        // Read before the flag is cleared. A picture dropped while it was loading arrives with
        // requested false: its size or refusal is still taken, its texels are not.
        const bool wanted = e.requested && !e.ready;
        e.requested = false;
        absorb(e, std::move(loaded), wanted);
        if (wanted && e.ready) ready_.push_back(e.info.name);
    }
    arrived_.clear();
}

void TextureCache::keepOnly(const std::function<bool(const std::string&)>& wanted) {
    for (auto& [name, e] : entries_)
        if ((e->ready || e->requested) && !wanted(name)) dropTexels(*e);
    if (loader_) loader_->keepQueued(wanted);
}

const std::vector<std::string>& TextureCache::group(const std::string& name) {
    loadIndex();
    static const std::vector<std::string> none;
    auto it = groups_.find(name);
    return it != groups_.end() ? it->second : none;
}

void TextureCache::loadIndex() {
    if (indexLoaded_) return;
    // Set before reading, so a missing index is not looked for again on each call.
    indexLoaded_ = true;
    const FileRead file = readRegularFile(pathOf(kGroupIndex), kMostIndexBytes);
    if (!file.ok()) return;  // no index: no groups, pictures load when drawn
    // One picture a line: group, a tab, the picture's name; '#' starts a comment.
    size_t at = 0;
    while (at < file.data.size()) {
        size_t end = file.data.find('\n', at);
        // The last line may lack a newline.
        if (end == std::string::npos) end = file.data.size();
        const std::string_view line(file.data.data() + at, end - at);
        at = end + 1;
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
        groups_[std::string(line.substr(0, tab))].emplace_back(line.substr(tab + 1));
    }
}

size_t TextureCache::decodedBytes() const {
    size_t n = 0;
    for (const auto& [name, e] : entries_) n += e->texels.bytes() + e->info.rgba.size();
    return n;
}

}  // namespace engine
