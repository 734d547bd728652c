#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/MediaLibrary.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
// Twenty-four seconds, far more than a scene plays in a row. Decoding a line again takes a few milliseconds.
constexpr std::size_t kMostEffectBytes = 4 << 20;

int levelOf(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The library sets up each kind of decoder when it first needs it, and two threads that do so at once can break it.
// Loads take turns.
std::mutex& loading() {
    static std::mutex mutex;
    return mutex;
}

auto* loadOnce(auto& cache, const std::string& path, auto load) {
    const auto [entry, isNew] = cache.try_emplace(path);
    if (isNew) {
        entry->second.reset(load(path.c_str()));
        if (!entry->second) logError("Malformed file %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

// The sound system's own library, which SDL loads to look for a device, prints its complaints itself: eight lines on a
// machine without a sound card, before SDL says in one what failed. They go to the verbose log instead. SDL loads the
// library by name when it looks, and so finds it with this handler set.
[[gnu::format(printf, 5, 6)]] void logSoundSystemError(const char* file, int line, const char* function, int,
                                                       const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    logDebug("%s:%d (%s) %s", file, line, function, text.data());
}

void quietenTheSoundSystem() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept loaded for good, so that the handler outlives SDL's own use of the library.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(logSoundSystemError);
    }
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    quietenTheSoundSystem();
    // Opening a device may need a converter, and every decode does; the pictures' threads may be asking too.
    learnWhatTheProcessorCanDo();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Sounds have to go before the device does.
    m_decoding.clear();
    m_tracks.clear();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::music(const std::string& path) {
    return loadOnce(m_tracks, path, [](const char* file) {
        const std::lock_guard lock(loading());
        return Mix_LoadMUS(file);
    });
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    if (const auto found = m_effects.find(path); found != m_effects.end()) {
        found->second.lastAsked = ++m_asked;
        return found->second.chunk.get();
    }
    auto decoding = m_decoding.extract(path);
    return keep(path, decoding ? decoding.mapped().get() : decode(path));
}

void Mixer::decodeEffect(const std::string& path) {
    for (auto entry = m_decoding.begin(); entry != m_decoding.end();) {
        const bool isDone = entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isDone) keep(entry->first, entry->second.get());
        entry = isDone ? m_decoding.erase(entry) : std::next(entry);
    }
    if (!m_effects.contains(path) && !m_decoding.contains(path))
        m_decoding[path] = std::async(std::launch::async, decode, path);
}

Mix_Chunk* Mixer::keep(const std::string& path, Decoded decoded) {
    if (!decoded.chunk) logError("Malformed file %s: %s", path.c_str(), decoded.error.c_str());
    Kept& kept = m_effects[path];
    kept = {std::move(decoded.chunk), ++m_asked};
    limitEffects();
    return kept.chunk.get();
}

// Any thread may decode.
Mixer::Decoded Mixer::decode(const std::string& path) {
    const std::lock_guard lock(loading());
    Decoded decoded{.chunk = Chunk(Mix_LoadWAV(path.c_str()))};
    if (!decoded.chunk) decoded.error = Mix_GetError();
    return decoded;
}

void Mixer::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* track = music(path)) Mix_PlayMusic(track, loop ? kForever : 1);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

bool Mixer::playEffect(const std::string& path, bool loop, SoundId id) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return false;
    const int channel = freeChannel();
    m_channels[channel] = id;
    Mix_Volume(channel, m_effectsLevel);
    return Mix_PlayChannel(channel, chunk, loop ? kForever : 0) == channel;
}

void Mixer::stopEffect(SoundId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

bool Mixer::isEffectPlaying(SoundId id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel);
}

void Mixer::setVolumes(float music, float effects) {
    m_effectsLevel = levelOf(effects);
    Mix_VolumeMusic(levelOf(music));
    Mix_Volume(kAllChannels, m_effectsLevel);
}

void Mixer::setPaused(bool music, bool effects) {
    music ? Mix_PauseMusic() : Mix_ResumeMusic();
    effects ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

// Once they take too much memory, those that were asked for longest ago go first, until they fit; none that is
// playing goes, nor the one just kept.
void Mixer::limitEffects() {
    std::size_t bytes = 0;
    for (const auto& [path, kept] : m_effects) bytes += kept.chunk ? kept.chunk->alen : 0;
    if (bytes <= kMostEffectBytes) return;

    std::set<const Mix_Chunk*> playing;
    for (int channel = 0; channel < std::ssize(m_channels); ++channel) {
        if (Mix_Playing(channel)) playing.insert(Mix_GetChunk(channel));
    }
    std::vector<decltype(m_effects)::iterator> idle;
    for (auto entry = m_effects.begin(); entry != m_effects.end(); ++entry) {
        const Kept& kept = entry->second;
        if (kept.chunk && kept.lastAsked != m_asked && !playing.contains(kept.chunk.get())) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastAsked; });
    for (const auto& entry : idle) {
        if (bytes <= kMostEffectBytes) break;
        bytes -= entry->second.chunk->alen;
        m_effects.erase(entry);
    }
}

int Mixer::freeChannel() {
    const int count = static_cast<int>(m_channels.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    m_channels.push_back(kNoSound);
    Mix_AllocateChannels(count + 1);
    return count;
}

int Mixer::channelOf(SoundId id) const {
    const auto found = std::ranges::find(m_channels, id);
    return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

}  // namespace engine
