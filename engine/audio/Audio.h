// One music track and any number of effects, by file name. Without a sound device it stays silent,
// but still keeps its state and traces what it is asked to play. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Mixer;

using SoundId = unsigned;
inline constexpr SoundId kNoSound = ~0u;

class Audio {
public:
    static Audio& instance() { return immortal<Audio>(); }
    Audio();
    ~Audio();

    void preloadMusic(std::string_view name);
    void playMusic(std::string_view name, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPaused() const { return m_musicPaused; }
    // The name of the track last started; empty once it has been stopped.
    const std::string& currentMusic() const { return m_currentMusic; }

    void preloadEffect(std::string_view name);
    // `kNoSound` for a file that is missing. An id is never given twice, so a stale one stops nothing.
    SoundId playEffect(std::string_view name, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    bool isEffectPlaying(SoundId id) const;
    bool isAnyEffectLooping() const { return !m_loops.empty(); }

    // From 0 to 1.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // For the platform. Until `open`, and after `close`, everything is silent.
    void open();
    void close();
    // Holds all sound while the game is in the background.
    void setSuspended(bool suspended);

private:
    void applyVolumes();
    void applyPauses();

    std::unique_ptr<Mixer> m_mixer;  // Null without a device.
    std::string m_currentMusic;
    std::set<SoundId> m_loops;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_musicPaused = false;
    bool m_suspended = false;
    SoundId m_lastId = 0;
};

}  // namespace engine
