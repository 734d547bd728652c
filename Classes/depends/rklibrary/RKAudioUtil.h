// The one way the game makes sound: music, effects and the heroine's voice lines, under the player's saved settings.
// Music needs the master and music switches on; effects and voice lines need the master and effects switches.
#pragma once

#include <string>
#include <vector>

#include "data/SingleTon.h"
#include "engine/audio/Audio.h"

inline constexpr const char* KEY_ALL_AUDIO = "AllAudio";
inline constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
inline constexpr const char* KEY_BG_MUSIC = "BgMusic";
inline constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
inline constexpr const char* KEY_BG_VOLUME = "BgVolume";
inline constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";

inline constexpr const char* kButtonSound = "sound/ui/bt_common.mp3";

// It is an Object so that it can own a timer.
class RKAudioUtil : public engine::Object, public SingleTon<RKAudioUtil> {
public:
    RKAudioUtil() { loadAudioConfig(); }

    // Music

    void preloadBackgroundMusic(const std::string& path) { audioEngine.preloadMusic(path); }
    // Remembers the track, also while music is off. Asking for the remembered track changes nothing; "" stops it.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic() { audioEngine.stopMusic(); }
    void pauseBackgroundMusic() { audioEngine.setMusicPaused(true); }
    void resumeBackgroundMusic();

    // Effects. Playing answers `engine::kNoSound` while they are off.

    void preloadEffect(const std::string& path) { audioEngine.preloadEffect(path); }
    engine::SoundId playEffect(const std::string& path, bool loop = false);
    engine::SoundId playEffectWithStop(const std::string& path, bool loop, engine::SoundId toStop);
    engine::SoundId playRandomEffect(const std::vector<std::string>& paths);
    void stopEffectBySoundId(engine::SoundId id) { audioEngine.stopEffect(id); }
    // The engine knows effects only by id, so the effect plays to its end.
    void stopEffectByPath(const std::string& /*path*/) {}
    void stopAllEffect() { audioEngine.stopAllEffects(); }

    // A voice line. Others are dropped for that many seconds. A line of spaces is a silence.
    void playModelEffect(const std::string& path, float seconds);
    // From its 240th call on, lets the next voice line through.
    void update(float dt);

    // Settings. Every change of a switch saves them all.

    bool getBgMusicState() const { return bgMusic; }
    bool getEffectState() const { return effectMusic; }
    // What the sound button shows, and whether buttons click.
    bool getAudioState() const { return allAudio && voiceAudio; }
    float getBgVolume() const { return bgVolume; }
    // From 0 to 1; ignored while the switch is off.
    void setBgMusicVolume(float volume);
    void setEffectMusicVolume(float volume);

    void loadAudioConfig();
    void saveAudioConfig() const;
    // Starts no track.
    void openBgMusic();
    void closeBgMusic();
    void openAllEffect();
    void closeAllEffect();
    // The sound button: toggles the master switch.
    void switchAllAudio();
    void switchAllAudioByVoice();
    void openAllAudio();
    void closeAllAudio();
    void exitStopAndSaveConfig();

private:
    bool isMusicOn() const { return allAudio && bgMusic; }
    bool areEffectsOn() const { return allAudio && effectMusic; }

    float frameCounter = 0;
    std::string modelEffectPath;
    bool allAudio = true;
    bool voiceAudio = true;
    bool bgMusic = true;
    bool effectMusic = true;
    std::string bgMusicPath;
    float bgVolume = 1;
    float effectVolume = 1;
    engine::Audio& audioEngine = engine::Audio::instance();
};
