// One texture for each picture file, found through the search paths, and textures kept under a key.
// Files can be decoded on a few threads shared by all loading; everything else happens on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

class TextureCache {
public:
    // Gets null when the file could not be loaded.
    using Completion = std::function<void(Texture*)>;
    using AllCompletion = std::function<void(std::vector<Ref<Texture>>)>;
    // Told the path that a picture was asked for by, and whether it had to be decoded for it.
    using LoadWatcher = std::function<void(const std::string& path, bool decoded)>;

    static TextureCache& instance() { return immortal<TextureCache>(); }
    TextureCache();
    ~TextureCache();

    // Null, with a log line, for a missing or broken file.
    Texture* load(const std::string& path);
    // For a file that need not exist: its absence is not reported.
    Texture* loadIfPresent(const std::string& path);
    // The same for many, which are decoded side by side, by the main thread too. They stay cached for as long as the
    // answer is kept.
    // Pictures that will be drawn small can come with their halved copies (see `Texture::Pixels`), made as they are
    // decoded; a picture that is cached already keeps what it has.
    [[nodiscard]] std::vector<Ref<Texture>> loadAllPresent(const std::vector<std::string>& paths, int halvings = 0);
    // The same, decoded away from the main thread. Reports the textures of the files that exist, all at once, in a
    // later update of the scheduler.
    void loadAllPresentAsync(const std::vector<std::string>& paths, int halvings, AllCompletion completion);
    // Always reports, in a later update of the scheduler and in the order of the requests.
    void loadAsync(const std::string& path, Completion completion);
    // One after another, each reporting in a later update than the one before, so that no frame uploads two.
    void loadInTurn(std::vector<std::string> paths, const Completion& each = {});
    // Blocks until the decoders are idle, so that the next update reports every request made so far; or, when the
    // pixels decoded for the requests fill the memory kept for them, those that fit.
    void waitForLoads();
    // Told of every picture that is loaded on the main thread from now on, found in the cache or decoded, which is
    // what a frame waits for. An empty watcher stops it.
    void watchLoads(LoadWatcher watcher) { m_loadWatcher = std::move(watcher); }
    // Makes requests start only in `waitForLoads`, so that the frame they report in does not depend on any timing.
    void holdLoads() { m_holdsLoads = true; }

    // What is cached under a key or for a path, or null. Loads nothing.
    Texture* find(const std::string& key) const;
    // Replaces what the key held.
    Texture* add(const std::string& key, const Image& image);
    void remove(const std::string& key);
    void remove(const Texture* texture);
    // Drops the textures that only the cache holds, counting those given back as held by nobody.
    void removeUnused();
    // Drops these if only the cache holds them.
    void removeIfUnused(const std::vector<Ref<Texture>>& textures);
    // Drops these in the next update, if nothing else holds them by then: the sprites of a screen that goes in this
    // update go in it too. A sweep before then drops them at once.
    void giveBack(std::vector<Ref<Texture>> textures);
    // Drops all of them, and the requests that have not reported yet.
    void clear();
    std::size_t count() const { return m_textures.size(); }
    // The textures that something besides the cache holds now.
    std::vector<Ref<Texture>> inUse() const;

private:
    class Decoders;
    struct Request {
        std::string path;
        std::string file;  // Empty when it is missing.
        Ref<Texture> cached;
        std::future<std::optional<Texture::Pixels>> pixels;
        Completion completion;
        bool isAway = false;  // Decoded by the decoders alone, which count its pixels until they are taken.
    };

    // A file's entry is its full path, so that all its names share one texture.
    std::string entryOf(const std::string& key) const;
    std::vector<Request> requestsOfPresent(const std::vector<std::string>& paths) const;
    void decodeAway(std::vector<Request> requests, int halvings);
    Decoders& decoders();
    Texture* held(const std::string& entry) const;
    Texture* loadFile(const std::string& file, const std::string& path);
    Texture* keep(const std::string& entry, const Ref<Texture>& texture);
    Ref<Texture> complete(Request& request);
    void dropGivenBack();
    void reportLoads();

    std::map<std::string, Ref<Texture>> m_textures;
    std::vector<Ref<Texture>> m_givenBack;
    std::deque<Request> m_requests;
    std::unique_ptr<Decoders> m_decoders;
    bool m_holdsLoads = false;
    LoadWatcher m_loadWatcher;
};

}  // namespace engine
