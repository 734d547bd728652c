// The open sound device behind `Audio`: decodes files, keeps the effects it has lately asked for, and plays them.
// Effects that are asked for ahead of time are decoded on threads of their own.
// Takes full paths.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class Mixer {
public:
    // Null when there is no device.
    [[nodiscard]] static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Both are null for a file that cannot be decoded, which is logged the first time.
    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    // Starts decoding an effect on another thread, so that it is ready when it is first played.
    void decodeEffect(const std::string& path);

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool playEffect(const std::string& path, bool loop, SoundId id);
    void stopEffect(SoundId id);
    void stopAllEffects();
    bool isEffectPlaying(SoundId id) const;

    void setVolumes(float music, float effects);
    void setPaused(bool music, bool effects);

private:
    template <auto Free>
    struct Freer {
        void operator()(auto* sound) const { Free(sound); }
    };

    using Chunk = std::unique_ptr<Mix_Chunk, Freer<Mix_FreeChunk>>;
    struct Decoded {
        Chunk chunk;
        std::string error;  // Why there is no chunk.
    };

    Mixer() = default;
    static Decoded decode(const std::string& path);
    Mix_Chunk* keep(const std::string& path, Decoded decoded);
    void limitEffects();
    int freeChannel();
    // Negative when no channel has it.
    int channelOf(SoundId id) const;

    std::unordered_map<std::string, std::unique_ptr<Mix_Music, Freer<Mix_FreeMusic>>> m_tracks;
    struct Kept {
        Chunk chunk;  // Null for a file that could not be decoded, which is not tried again.
        std::uint64_t lastAsked = 0;
    };
    std::unordered_map<std::string, Kept> m_effects;
    std::uint64_t m_asked = 0;
    std::unordered_map<std::string, std::future<Decoded>> m_decoding;
    std::vector<SoundId> m_channels;  // What each was last given to play.
    int m_effectsLevel = MIX_MAX_VOLUME;
};

}  // namespace engine
