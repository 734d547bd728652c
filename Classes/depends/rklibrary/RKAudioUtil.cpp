/*
 * Turns play requests into calls on the audio engine after checking the saved switches. The switch
 * methods change their flag, act on the engine and then write the settings to the store, while the
 * volume setters leave the writing to a later save. A requested track is remembered in
 * bgMusicPath, from which switchAllAudio can start it again. Voice lines pass one at a time:
 * modelEffectPath serves as the lock, released by a timer or by update.
 */
#include "depends/rklibrary/RKAudioUtil.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kVoiceTimer = "KVNAudio";
constexpr float kVoiceBlockFrames = 240;

// Limits volumes from callers and from the store alike: 1.4 becomes 1 and -0.2 becomes 0.
float validVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void RKAudioUtil::playBackGroundMusic(const std::string& path) {
    // The path is stored before the switch is checked, so a track asked for while music is off is
    // still known later. With "a.mp3" remembered, a request for "b.mp3" gives true, and repeating
    // it gives false and does not restart the track.
    const bool changed = std::exchange(bgMusicPath, path) != path;
    if (!isMusicOn()) return;
    if (path.empty()) {
        audioEngine.stopMusic();
    } else if (changed) {
        audioEngine.playMusic(path, true);
    }
}

void RKAudioUtil::resumeBackgroundMusic() {
    if (isMusicOn()) audioEngine.setMusicPaused(false);
}

SoundId RKAudioUtil::playEffect(const std::string& path, bool loop) {
    return areEffectsOn() ? audioEngine.playEffect(path, loop) : kNoSound;
}

SoundId RKAudioUtil::playEffectWithStop(const std::string& path, bool loop, SoundId toStop) {
    // With effects off there is nothing to stop, since closeAllEffect and switchAllAudio have
    // stopped them all.
    if (areEffectsOn()) audioEngine.stopEffect(toStop);
    return playEffect(path, loop);
}

SoundId RKAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    // An empty list has to leave here, because the remainder below would divide by zero.
    if (paths.empty()) return kNoSound;
    // lrand48 is never negative, so the remainder is a valid index: with 3 paths a draw of 7 gives
    // 1, the second path.
    const int index = static_cast<int>(lrand48() % paths.size());
    logDebug("================>index:%d", index);
    return playEffect(paths[index]);
}

void RKAudioUtil::playModelEffect(const std::string& path, float seconds) {
    if (!modelEffectPath.empty()) return logDebug("model effect is playing.");
    // The lock is taken before playEffect looks at the switches, so lines are spaced the same way
    // while effects are off. An empty path takes no lock.
    modelEffectPath = path;
    // A blank line is a pause: it keeps others from being spoken, and there is nothing to play.
    if (path.find_first_not_of(' ') != std::string::npos) playEffect(path);
    Scheduler::instance().scheduleOnce(this, kVoiceTimer, seconds, [this] { modelEffectPath.clear(); });
}

void RKAudioUtil::update(float /*dt*/) {
    if (++frameCounter >= kVoiceBlockFrames) modelEffectPath.clear();
}

void RKAudioUtil::setBgMusicVolume(float volume) {
    if (!bgMusic) return;
    bgVolume = validVolume(volume);
    audioEngine.setMusicVolume(bgVolume);
}

void RKAudioUtil::setEffectMusicVolume(float volume) {
    if (!effectMusic) return;
    effectVolume = validVolume(volume);
    audioEngine.setEffectsVolume(effectVolume);
}

void RKAudioUtil::loadAudioConfig() {
    const Store& store = Store::instance();
    allAudio = store.readBool(KEY_ALL_AUDIO, true);
    voiceAudio = store.readBool(KEY_VOICE_AUDIO, true);
    bgMusic = store.readBool(KEY_BG_MUSIC, true);
    effectMusic = store.readBool(KEY_EFFECT_MUSIC, true);
    bgVolume = validVolume(store.readFloat(KEY_BG_VOLUME, 1));
    effectVolume = validVolume(store.readFloat(KEY_EFFECT_VOLUME, 1));
    // A switch that is off mutes the engine but leaves bgVolume as it was, so openBgMusic can
    // bring back the player's level.
    audioEngine.setMusicVolume(bgMusic ? bgVolume : 0);
    audioEngine.setEffectsVolume(effectMusic ? effectVolume : 0);
}

void RKAudioUtil::saveAudioConfig() const {
    Store& store = Store::instance();
    store.setBool(KEY_ALL_AUDIO, allAudio);
    store.setBool(KEY_VOICE_AUDIO, voiceAudio);
    store.setBool(KEY_BG_MUSIC, bgMusic);
    store.setBool(KEY_EFFECT_MUSIC, effectMusic);
    store.setFloat(KEY_BG_VOLUME, bgVolume);
    store.setFloat(KEY_EFFECT_VOLUME, effectVolume);
    store.flush();
}

void RKAudioUtil::openBgMusic() {
    bgMusic = true;
    // A launch with the switch off has left the volume at 0.
    audioEngine.setMusicVolume(bgVolume);
    saveAudioConfig();
}

void RKAudioUtil::closeBgMusic() {
    stopBackGroundMusic();
    // Forgetting the track makes the next request for it count as a change, so it can start again
    // once music is on.
    bgMusicPath.clear();
    bgMusic = false;
    saveAudioConfig();
}

void RKAudioUtil::openAllEffect() {
    effectMusic = true;
    audioEngine.setEffectsVolume(effectVolume);
    saveAudioConfig();
}

void RKAudioUtil::closeAllEffect() {
    stopAllEffect();
    effectMusic = false;
    saveAudioConfig();
}

void RKAudioUtil::switchAllAudio() {
    playEffect(kButtonSound);
    allAudio = !allAudio;
    if (!allAudio) {
        stopBackGroundMusic();
        stopAllEffect();
    } else if (!bgMusicPath.empty()) {
        // Goes to the engine directly, because playBackGroundMusic would find the remembered path
        // unchanged and start nothing.
        audioEngine.playMusic(bgMusicPath, true);
    }
    saveAudioConfig();
}

// Mutes through the volumes and leaves sounds running, unlike switchAllAudio, which stops them.
void RKAudioUtil::switchAllAudioByVoice() {
    voiceAudio = !voiceAudio;
    audioEngine.setMusicVolume(voiceAudio ? bgVolume : 0);
    audioEngine.setEffectsVolume(voiceAudio ? 1 : 0);
    saveAudioConfig();
}

void RKAudioUtil::openAllAudio() {
    // Set before the two calls below, because they do the saving and must already find the new
    // value.
    allAudio = true;
    openBgMusic();
    openAllEffect();
}

void RKAudioUtil::closeAllAudio() {
    allAudio = false;
    closeBgMusic();
    closeAllEffect();
}

void RKAudioUtil::exitStopAndSaveConfig() {
    stopAllEffect();
    stopBackGroundMusic();
    saveAudioConfig();
}
