// The bridge to the Java object that offers the system's services: alerts, the network check, the album and the like.
// The game reaches it through RKSystemFunction. While it is inactive, each call logs a line and answers a default.
#pragma once

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

class SystemFunctionManager : public JavaBridge {
public:
    static SystemFunctionManager* getInstance();
    // The next `getInstance` makes a new, inactive manager.
    static void destroy();

    bool init(JNIEnv* env, jobject object);

    void sendEmail(const std::string& subject, const std::string& body);
    void popAlertDialog(const std::string& message, const std::string& cancelText);
    void makeToast(const std::string& text);
    void showMoreGame();
    void showPrivacy();
    void go2MarketDetail(const std::string& id);
    void rating();
    void contactUs();
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body, const std::string& picture);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& picture);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void rateUs();
    void doNewsBlast();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& folder);
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();

private:
    void logCall(const char* operation) const;

    static inline SystemFunctionManager* instance = nullptr;
};
