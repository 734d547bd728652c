// The store that this edition is released on. The button bar chooses its buttons by it.
#pragma once

class GamePlatform {
public:
    // `Android` is no store of its own: it stands for both of those after it.
    enum class Platform { Phone, Android, AndroidStore, AndroidStoreWithoutRating };

    GamePlatform() = delete;

    static void setPlatform(Platform platform) { _eReleasePlatform = platform; }
    static Platform getReleasePlatform() { return _eReleasePlatform; }
    static bool isReleasePlatform(Platform platform) {
        if (platform != Platform::Android) return platform == _eReleasePlatform;
        return _eReleasePlatform == Platform::AndroidStore || _eReleasePlatform == Platform::AndroidStoreWithoutRating;
    }

private:
    static inline Platform _eReleasePlatform = Platform::Phone;
};
