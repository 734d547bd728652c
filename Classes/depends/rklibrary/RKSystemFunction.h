// The system's services, through the Java side. It has no state: make one where it is needed,
// as in `RKSystemFunction().showPrivacy()`. Without a Java side each operation does nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

// The store's key for the path of the last picture saved to the album.
inline constexpr char kLastPhotoKey[] = "ShareAndroid";
// What the player is told after a photo has been saved to the album, and after it could not be.
inline constexpr char kPhotoSavedMessage[] = "保存成功！";
inline constexpr char kPhotoNotSavedMessage[] = "保存失败！";

enum class NewsBlastMode : int {};

class RKSystemFunction {
public:
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& picture);
    // With a cancel text the alert is the quit question: confirming it ends the game.
    void popAlertDialog(const std::string& message, const std::string& cancelText);
    void askToQuit() { popAlertDialog("确认退出游戏吗？", "取消"); }
    // These two answer true without a Java side.
    bool checkNetworkAvailable();
    bool isTablet();
    // Writes a new JPEG file into that folder of the album, and tells `done` before returning. Only a file that has
    // been written is recorded under `kLastPhotoKey`, saved at once, and shown to the album.
    void saveToAlbum(const engine::Image& image, const std::function<void(bool saved)>& done,
                     const std::string& folderName);
    // The number of files in a folder of the assets.
    int listAssetFiles(const std::string& folder);
    void showMoreGame();
    void showPrivacy();
    void showNewsBlast(NewsBlastMode mode);
    // The game shows no toasts.
    void makeToast(const std::string& /*text*/) {}
    void refreshDCIM(const std::string& path);
    void rateUs();
    void rating();
    void go2MarketDetail(const std::string& id);
    void contactUs();
    float densityScale();
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();
    // The album's folder; empty when there is none.
    std::string getSDCardPath();
};
