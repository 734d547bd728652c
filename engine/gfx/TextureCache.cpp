#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Pixels = std::optional<Texture::Pixels>;

// A file's picture is stored without its transparent margins: it is cut where it is decoded, which is away from the
// frame for all but the pictures that a frame asks for itself.
Pixels decode(const std::string& file, std::string_view bytes, int halvings) {
    std::optional<Image> image = Image::decode(bytes, file);
    if (!image) return std::nullopt;
    return Texture::Pixels(std::move(*image), halvings, Texture::Pixels::Margins::LeftOutOfLarge);
}

Pixels decode(const std::string& file) {
    const std::optional<std::string> bytes = readFile(file);
    return bytes ? decode(file, *bytes, 0) : std::nullopt;
}

Ref<Texture> upload(Pixels pixels, const std::string& name) {
    return pixels ? Texture::fromPixels(std::move(*pixels), name) : nullptr;
}

// Decoded pixels that wait for the main thread to upload them hold this much memory at most, unless one picture is
// larger: a scene's pictures, loaded all at once, would otherwise be held twice, as pixels and as textures.
constexpr std::size_t kMostBytesWaiting = 16 << 20;

std::size_t bytesOf(const Pixels& pixels) {
    if (!pixels) return 0;
    const auto bytesOfImage = [](const Image& image) { return image.pixels().size_bytes(); };
    std::size_t bytes = bytesOfImage(pixels->premultiplied);
    for (const Image& half : pixels->halved) bytes += bytesOfImage(half);
    return bytes;
}

// What a file will take once decoded, as its header tells, which its cut margins can only lessen. Its halved copies
// add a third at most.
std::size_t bytesExpectedOf(const std::optional<std::string>& bytes, int halvings) {
    const std::size_t whole = bytes ? Image::bytesOfPixelsIn(*bytes).value_or(0) : 0;
    return halvings > 0 ? whole + whole / 3 : whole;
}

// A few, so that decoding goes on side by side without taking every core from the frame.
int decoderCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

}  // namespace

// A few threads that decode files, one picture at a time each, and finish the picture they have begun before they go.
// The pictures of the main thread's own loads come first, and it decodes them itself as well while it waits for them.
// The others take the memory they will need in the order they were asked for, and none starts while the pixels that
// wait for the main thread, with those being decoded, would pass their limit.
class TextureCache::Decoders {
public:
    struct Job {
        std::string file;  // Empty when there is nothing to decode.
        int halvings = 0;
        bool isAway = false;
        std::promise<Pixels> result;
    };

    // Decoders that hold their jobs work only while somebody waits for them.
    explicit Decoders(bool holdsJobs) : m_holdsJobs(holdsJobs) {
        for (int i = decoderCount(); i > 0; --i) {
            m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }

    std::future<Pixels> post(std::string file, int halvings, bool isAway) {
        Job job{std::move(file), halvings, isAway};
        std::future<Pixels> pixels = job.result.get_future();
        const std::lock_guard lock(m_mutex);
        if (isAway) {
            m_jobs.push_back(std::move(job));
        } else {
            m_jobs.insert(std::ranges::find_if(m_jobs, &Job::isAway), std::move(job));
        }
        m_changed.notify_all();
        return pixels;
    }

    // By the main thread, which decodes the pictures of its own loads that no decoder has begun yet.
    void waitFor(const std::future<Pixels>& pixels) {
        while (pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            std::unique_lock lock(m_mutex);
            const auto own = std::ranges::find_if(m_jobs, [](const Job& job) { return !job.isAway; });
            if (own == m_jobs.end()) {
                lock.unlock();
                pixels.wait();
                return;
            }
            Job job = std::move(*own);
            m_jobs.erase(own);
            lock.unlock();
            const std::optional<std::string> bytes = readFile(job.file);
            job.result.set_value(bytes ? decode(job.file, *bytes, job.halvings) : std::nullopt);
        }
    }

    // Until there is nothing to do, or nothing until the main thread has taken some pixels.
    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_awaited = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] {
            const auto next = m_waitingForRoom.find(m_nextTurn);
            const bool isNextDue = next != m_waitingForRoom.end() && hasRoomFor(next->second);
            return m_busy == 0 && !isNextDue && (m_jobs.empty() || !m_waitingForRoom.empty());
        });
        m_awaited = false;
    }

    // By the main thread, when it has uploaded pixels decoded away from it.
    void noteTaken(std::size_t bytes) {
        const std::lock_guard lock(m_mutex);
        m_bytesWaiting -= std::min(bytes, m_bytesWaiting);
        m_changed.notify_all();
    }

private:
    bool isAllowed() const { return m_awaited || !m_holdsJobs; }
    // One picture larger than the limit is decoded alone.
    bool hasRoomFor(std::size_t bytes) const {
        const std::size_t taken = m_bytesWaiting + m_bytesReserved;
        return taken == 0 || taken + bytes <= kMostBytesWaiting;
    }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty() && isAllowed(); })) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            const std::uint64_t turn = m_turnsGiven;
            if (job.isAway) ++m_turnsGiven;
            ++m_busy;
            lock.unlock();
            const std::optional<std::string> bytes = job.file.empty() ? std::nullopt : readFile(job.file);
            const std::size_t expected = job.isAway ? bytesExpectedOf(bytes, job.halvings) : 0;
            lock.lock();
            if (job.isAway) {
                --m_busy;
                m_waitingForRoom[turn] = expected;
                m_changed.notify_all();
                const bool isDue = m_changed.wait(
                    lock, stop, [&] { return turn == m_nextTurn && hasRoomFor(expected) && isAllowed(); });
                m_waitingForRoom.erase(turn);
                if (!isDue) return;
                ++m_busy;
                ++m_nextTurn;
                m_bytesReserved += expected;
                m_changed.notify_all();
            }
            lock.unlock();
            Pixels pixels = bytes ? decode(job.file, *bytes, job.halvings) : std::nullopt;
            lock.lock();
            if (job.isAway) {
                m_bytesReserved -= expected;
                m_bytesWaiting += bytesOf(pixels);
            }
            job.result.set_value(std::move(pixels));
            if (job.isAway) Scheduler::instance().runOnMainThread([] { TextureCache::instance().reportLoads(); });
            --m_busy;
            m_changed.notify_all();
        }
    }

    const bool m_holdsJobs;
    bool m_awaited = false;
    int m_busy = 0;  // Reading or decoding.
    // The bytes that each picture read but not yet begun will take, by its turn. It waits for room, or for the
    // pictures asked for before it to have taken theirs.
    std::map<std::uint64_t, std::size_t> m_waitingForRoom;
    std::uint64_t m_turnsGiven = 0;
    std::uint64_t m_nextTurn = 0;
    std::size_t m_bytesWaiting = 0;
    std::size_t m_bytesReserved = 0;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    // Last, so that they stop before what they use goes.
    std::vector<std::jthread> m_threads;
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
        if (!request.cached) request.pixels = decoders().post(request.file, halvings, false);
    }
    std::vector<Ref<Texture>> textures;
    for (Request& request : requests) {
        if (m_loadWatcher) m_loadWatcher(request.path, !request.cached);
        if (request.pixels.valid()) decoders().waitFor(request.pixels);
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

// Each picture in a job of its own. What needs no decoding has a job too, so that it reports in a later update, and
// after the requests made before it.
void TextureCache::decodeAway(std::vector<Request> requests, int halvings) {
    for (Request& request : requests) {
        request.isAway = true;
        request.pixels = decoders().post(request.cached ? "" : request.file, halvings, true);
        m_requests.push_back(std::move(request));
    }
}

TextureCache::Decoders& TextureCache::decoders() {
    if (!m_decoders) m_decoders = std::make_unique<Decoders>(m_holdsLoads);
    return *m_decoders;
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
    if (m_decoders) m_decoders->waitUntilIdle();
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
    std::erase_if(m_textures, [this](const auto& entry) {
        return entry.second->referenceCount() == 1 + std::ranges::count(m_givenBack, entry.second);
    });
    // Those that are left are still used, by the sprites of a screen that goes, and wait for the next update.
    std::vector<const Texture*> used;
    for (const Ref<Texture>& texture : m_givenBack) {
        if (texture->referenceCount() > std::ranges::count(m_givenBack, texture)) used.push_back(texture.get());
    }
    std::erase_if(m_givenBack, [&used](const Ref<Texture>& texture) {
        return std::ranges::find(used, texture.get()) == used.end();
    });
}

std::vector<Ref<Texture>> TextureCache::inUse() const {
    std::vector<Ref<Texture>> used;
    for (const auto& [entry, texture] : m_textures) {
        if (texture->referenceCount() > 1) used.push_back(texture);
    }
    return used;
}

void TextureCache::giveBack(std::vector<Ref<Texture>> textures) {
    if (textures.empty()) return;
    if (m_givenBack.empty()) Scheduler::instance().runOnMainThread([] { TextureCache::instance().dropGivenBack(); });
    std::ranges::move(textures, std::back_inserter(m_givenBack));
}

void TextureCache::dropGivenBack() {
    const std::vector<Ref<Texture>> givenBack = std::exchange(m_givenBack, {});
    std::erase_if(m_textures, [&givenBack](const auto& entry) {
        const auto holders = std::ranges::count(givenBack, entry.second);
        return holders > 0 && entry.second->referenceCount() == 1 + holders;
    });
}

void TextureCache::removeIfUnused(const std::vector<Ref<Texture>>& textures) {
    // Each is held by the list as well.
    std::erase_if(m_textures, [&textures](const auto& entry) {
        return entry.second->referenceCount() == 2 && std::ranges::find(textures, entry.second) != textures.end();
    });
}

void TextureCache::clear() {
    m_decoders.reset();
    m_requests.clear();
    m_givenBack.clear();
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
    Pixels pixels = request.pixels.valid() ? request.pixels.get() : std::nullopt;
    const std::size_t bytes = bytesOf(pixels);
    Ref<Texture> texture = request.cached ? request.cached.get() : held(request.file);
    // The same file may have been loaded in the meantime.
    if (!texture) texture = keep(request.file, upload(std::move(pixels), request.path));
    if (request.isAway && m_decoders) m_decoders->noteTaken(bytes);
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
