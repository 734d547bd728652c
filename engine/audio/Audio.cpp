/*
 * Keeps the state of the game's sound and passes each request on to a mixer if there is one. Files
 * are looked up even without a mixer, so a missing one is noticed on a silent machine too. Volumes
 * and pauses are stored first and then applied together, which lets volumes set before `open` take
 * effect there.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"

namespace engine {

// Defined here because destroying the mixer needs its full type, which the header only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::preloadMusic(std::string_view name) {
    if (const auto path = requireFile(name); path && m_mixer) m_mixer->music(*path);
}

void Audio::playMusic(std::string_view name, bool loop) {
    const std::string track(name);  // The name may be the one that stopping clears.
    stopMusic();
    trace(TraceKind::Music, track);
    // By now the old track has stopped, so a missing file leaves silence and an empty current
    // name.
    const auto path = requireFile(track);
    if (!path) return;
    m_currentMusic = track;
    if (m_mixer) m_mixer->playMusic(*path, loop);
    // A new track drops an earlier pause, but stays held while the game is suspended.
    setMusicPaused(false);
}

void Audio::stopMusic() {
    m_currentMusic.clear();
    if (m_mixer) m_mixer->stopMusic();
}

void Audio::setMusicPaused(bool paused) {
    m_musicPaused = paused;
    applyPauses();
}

void Audio::preloadEffect(std::string_view name) {
    if (const auto path = requireFile(name); path && m_mixer) m_mixer->decodeEffect(*path);
}

SoundId Audio::playEffect(std::string_view name, bool loop) {
    if (name.empty()) return kNoSound;
    trace(TraceKind::Sound, name);
    const auto path = requireFile(name);
    const SoundId id = ++m_lastId;
    if (!path || (m_mixer && !m_mixer->playEffect(*path, loop, id))) return kNoSound;
    if (loop) m_loops.insert(id);
    // Pauses again, because the new effect started after the suspension had paused the others.
    if (m_suspended) applyPauses();
    return id;
}

void Audio::stopEffect(SoundId id) {
    m_loops.erase(id);
    if (m_mixer) m_mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
    m_loops.clear();
    if (m_mixer) m_mixer->stopAllEffects();
}

bool Audio::isEffectPlaying(SoundId id) const {
    // Without a mixer nothing reports an effect's end, so only loops count as playing, until they
    // are stopped.
    return m_mixer ? m_mixer->isEffectPlaying(id) : m_loops.contains(id);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void Audio::open() {
    if (!m_mixer) m_mixer = Mixer::open();
    if (!m_mixer) logError("There is no sound device, so the game runs silently: %s", Mix_GetError());
    applyVolumes();
}

void Audio::close() {
    stopMusic();
    stopAllEffects();
    m_mixer.reset();
    m_suspended = false;
}

void Audio::setSuspended(bool suspended) {
    m_suspended = suspended;
    applyPauses();
}

void Audio::applyVolumes() {
    if (m_mixer) m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::applyPauses() {
    // Music waits for either reason, effects only for suspension. Music paused by the game
    // therefore stays paused when the suspension ends.
    if (m_mixer) m_mixer->setPaused(m_suspended || m_musicPaused, m_suspended);
}

}  // namespace engine
