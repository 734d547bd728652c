#include "engine/gfx/TextureCache.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// A file's picture is stored without its transparent margins: it is cut where it is decoded, which is away from the
// frame for all but the pictures that a frame asks for itself.
std::optional<Texture::Pixels> decode(const std::string& file, int halvings = 0) {
    std::optional<Image> image = Image::load(file);
    if (!image) return std::nullopt;
    return Texture::Pixels(std::move(*image), halvings, Texture::Pixels::Margins::LeftOutOfLarge);
}

Ref<Texture> upload(std::optional<Texture::Pixels> pixels, const std::string& name) {
    return pixels ? Texture::fromPixels(std::move(*pixels), name) : nullptr;
}

// Decoded pixels that wait for the main thread to upload them hold this much memory at most, unless one picture is
// larger: a scene's pictures, loaded all at once, would otherwise be held twice, as pixels and as textures.
constexpr std::size_t kMostBytesWaiting = 16 << 20;

std::size_t bytesOf(const std::optional<Texture::Pixels>& pixels) {
    if (!pixels) return 0;
    const auto bytesOfImage = [](const Image& image) { return image.pixels().size_bytes(); };
    std::size_t bytes = bytesOfImage(pixels->premultiplied);
    for (const Image& half : pixels->halved) bytes += bytesOfImage(half);
    return bytes;
}

}  // namespace

// Runs jobs one after another on a thread of its own, and finishes them before it goes. It starts no job while the
// pixels that it has decoded and the main thread has yet to take exceed their limit.
class TextureCache::Loader {
public:
    // A loader that holds its jobs works only while somebody waits for it.
    explicit Loader(bool holdsJobs) : m_holdsJobs(holdsJobs) {}

    void post(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_changed.notify_all();
    }

    // Until there is nothing to do, or nothing until the main thread has taken some pixels.
    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_awaited = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_jobs.empty() || (!m_isWorking && isFull()); });
        m_awaited = false;
    }

    // Both by any thread.
    void noteDecoded(std::size_t bytes) {
        const std::lock_guard lock(m_mutex);
        m_bytesWaiting += bytes;
    }
    void noteTaken(std::size_t bytes) {
        const std::lock_guard lock(m_mutex);
        m_bytesWaiting -= std::min(bytes, m_bytesWaiting);
        m_changed.notify_all();
    }

private:
    bool isFull() const { return m_bytesWaiting > kMostBytesWaiting; }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        const auto isDue = [this] { return !m_jobs.empty() && (m_awaited || !m_holdsJobs) && !isFull(); };
        while (m_changed.wait(lock, stop, isDue)) {
            const std::function<void()> job = std::move(m_jobs.front());
            m_isWorking = true;
            lock.unlock();
            job();
            lock.lock();
            m_isWorking = false;
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    const bool m_holdsJobs;
    bool m_awaited = false;
    bool m_isWorking = false;
    std::size_t m_bytesWaiting = 0;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::function<void()>> m_jobs;  // The first stays while it runs.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& path) {
    const std::optional<std::string> file = requireFile(path);
    return file ? loadFile(*file, path) : nullptr;
}

Texture* TextureCache::loadIfPresent(const std::string& path) {
    const std::optional<std::string> file = findFile(path);
    return file ? loadFile(*file, path) : nullptr;
}

std::vector<Ref<Texture>> TextureCache::loadAllPresent(const std::vector<std::string>& paths, int halvings) {
    std::vector<Request> requests = requestsOfPresent(paths);
    for (Request& request : requests) {
        if (!request.cached) request.pixels = std::async(std::launch::async, decode, request.file, halvings);
    }
    std::vector<Ref<Texture>> textures;
    for (Request& request : requests) {
        if (m_loadWatcher) m_loadWatcher(request.path, !request.cached);
        textures.push_back(complete(request));
    }
    return textures;
}

void TextureCache::loadAllPresentAsync(const std::vector<std::string>& paths, int halvings, AllCompletion completion) {
    std::vector<Request> requests = requestsOfPresent(paths);
    // With nothing to load it still reports in a later update.
    if (requests.empty()) requests.emplace_back();
    const auto textures = std::make_shared<std::vector<Ref<Texture>>>();
    for (Request& request : requests) {
        request.completion = [textures](Texture* texture) {
            if (texture) textures->push_back(texture);
        };
    }
    requests.back().completion = [textures, completion = std::move(completion)](Texture* texture) {
        if (texture) textures->push_back(texture);
        completion(std::move(*textures));
    };
    decodeAway(std::move(requests), halvings);
}

void TextureCache::loadAsync(const std::string& path, Completion completion) {
    const std::string file = requireFile(path).value_or("");
    std::vector<Request> requests;
    requests.push_back({.path = path, .file = file, .cached = held(file), .completion = std::move(completion)});
    decodeAway(std::move(requests), 0);
}

std::vector<TextureCache::Request> TextureCache::requestsOfPresent(const std::vector<std::string>& paths) const {
    std::vector<Request> requests;
    for (const std::string& path : paths) {
        if (const std::optional<std::string> file = findFile(path)) requests.push_back({path, *file, held(*file)});
    }
    return requests;
}

// In one job of the loader, which decodes the files side by side and then has them reported together. Even what
// needs no decoding waits for the job, so that it reports in a later update.
void TextureCache::decodeAway(std::vector<Request> requests, int halvings) {
    struct Work {
        std::string file;  // Empty when there is nothing to decode.
        std::promise<std::optional<Texture::Pixels>> result;
    };
    const auto work = std::make_shared<std::vector<Work>>();
    for (Request& request : requests) {
        Work& each = work->emplace_back(request.cached ? "" : request.file);
        request.pixels = each.result.get_future();
        request.isAway = true;
        m_requests.push_back(std::move(request));
    }

    if (!m_loader) m_loader = std::make_unique<Loader>(m_holdsLoads);
    m_loader->post([this, work, halvings, loader = m_loader.get()] {
        const auto finish = [halvings, loader](Work& each) {
            std::optional<Texture::Pixels> pixels = each.file.empty() ? std::nullopt : decode(each.file, halvings);
            loader->noteDecoded(bytesOf(pixels));
            each.result.set_value(std::move(pixels));
        };
        std::vector<std::future<void>> decoding;
        for (Work& each : *work) {
            if (each.file.empty() || work->size() == 1)
                finish(each);
            else
                decoding.push_back(std::async(std::launch::async, finish, std::ref(each)));
        }
        for (const std::future<void>& each : decoding) each.wait();
        Scheduler::instance().runOnMainThread([this] { reportLoads(); });
    });
}

void TextureCache::loadInTurn(std::vector<std::string> paths, const Completion& each) {
    if (paths.empty()) return;
    const std::string first = paths.front();
    paths.erase(paths.begin());
    loadAsync(first, [this, paths = std::move(paths), each](Texture* texture) mutable {
        if (each) each(texture);
        loadInTurn(std::move(paths), each);
    });
}

void TextureCache::waitForLoads() {
    if (m_loader) m_loader->waitUntilIdle();
}

Texture* TextureCache::find(const std::string& key) const {
    return held(entryOf(key));
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    return keep(key, Texture::fromImage(image, key));
}

void TextureCache::remove(const std::string& key) {
    m_textures.erase(entryOf(key));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    m_loader.reset();
    m_requests.clear();
    m_textures.clear();
}

std::string TextureCache::entryOf(const std::string& key) const {
    return m_textures.contains(key) ? key : findFile(key).value_or(key);
}

Texture* TextureCache::held(const std::string& entry) const {
    const auto found = m_textures.find(entry);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::loadFile(const std::string& file, const std::string& path) {
    Texture* texture = held(file);
    if (m_loadWatcher) m_loadWatcher(path, !texture);
    return texture ? texture : keep(file, upload(decode(file), path));
}

Texture* TextureCache::keep(const std::string& entry, const Ref<Texture>& texture) {
    if (texture) m_textures[entry] = texture;
    return texture;
}

Ref<Texture> TextureCache::complete(Request& request) {
    std::optional<Texture::Pixels> pixels = request.pixels.valid() ? request.pixels.get() : std::nullopt;
    const std::size_t bytes = bytesOf(pixels);
    Ref<Texture> texture = request.cached ? request.cached.get() : held(request.file);
    // The same file may have been loaded in the meantime.
    if (!texture) texture = keep(request.file, upload(std::move(pixels), request.path));
    if (request.isAway && m_loader) m_loader->noteTaken(bytes);
    return texture;
}

// Only what was asked for before: a request made by a completion reports in a later update, however soon it is ready.
void TextureCache::reportLoads() {
    const auto isDecoded = [](const Request& request) {
        return request.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (std::size_t due = m_requests.size(); due > 0 && !m_requests.empty() && isDecoded(m_requests.front()); --due) {
        Request request = std::move(m_requests.front());
        m_requests.pop_front();
        const Ref<Texture> texture = complete(request);
        if (request.completion) request.completion(texture);
    }
}

}  // namespace engine
