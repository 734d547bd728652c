/*
 * Offers the system's services as plain C++ methods, each backed by a constant row with the Java
 * name, the signature and the log texts. `init` hands all rows to `bind`, and from then on a
 * method passes its row and arguments to `call`, or to `ask` when it wants an answer. A row is
 * found again by its address, so it must be the same object in both places. The single manager is
 * made on first use and stays inactive until `init` succeeds.
 */
#include "depends/rklibrary/systemfunction/android/SystemFunctionManager.h"

#include "engine/core/Format.h"

namespace {

// The signature decides how many values Java reads and of what type. Nothing compares it with the
// arguments at the call, so the two must be changed together.
constexpr JavaMethod kSendEmail{"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V",
                                "get Method SendEmail id Failed!", "SystemFunctionManager::sendEmail() failed!"};
constexpr JavaMethod kPopAlertDialog{"popAlertDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                                     "get Method popAlertDialog id Failed!",
                                     "SystemFunctionManager::popAlertDialog() failed!"};
constexpr JavaMethod kMakeToast{"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!",
                                "SystemFunctionManager::makeToast() failed!"};
constexpr JavaMethod kShowMoreGame{"showMoreGame", "()V", "get Method ShowMoreGame id Failed!",
                                   "SystemFunctionManager::showMoreGame() failed!"};
constexpr JavaMethod kShowPrivacy{"showPrivacy", "()V", "get Method showPrivacy id Failed!",
                                  "SystemFunctionManager::showPrivacy() failed!"};
constexpr JavaMethod kGo2MarketDetail{"go2MarketDetail", "(Ljava/lang/String;)V",
                                      "get MethodGo2MarketDetail id Failed!",
                                      "SystemFunctionManager::Go2MarketDetail() failed!"};
constexpr JavaMethod kRating{"rating", "()V", "get MethodRating id Failed!", "SystemFunctionManager::rating() failed!"};
constexpr JavaMethod kContactUs{"contactUs", "()V", "get MethodContactUs id Failed!",
                                "SystemFunctionManager::ContactUs() failed!"};
constexpr JavaMethod kSendEmailAndAssetPic{
    "sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
    "get MethodSendEmailAndAssetPic id Failed!", "SystemFunctionManager::sendEmailAndAssetPic() failed!"};
constexpr JavaMethod kSendEmailAndFilePic{
    "sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
    "get MethodSendEmailAndFilePic id Failed!", "SystemFunctionManager::sendEmailAndFilePic() failed!"};
// A result that begins with 'L' is read as a Java string, so a row may not return another kind of
// object.
constexpr JavaMethod kGetSdCardPath{"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!",
                                    "SystemFunctionManager::getSdCardPath() failed!"};
constexpr JavaMethod kCheckNetworkAvailable{"checkNetworkAvailable", "()Z",
                                            "get MethodCheckNetworkAvailable id Failed!",
                                            "SystemFunctionManager::checkNetworkAvailable() failed!"};
constexpr JavaMethod kIsTabletAvailable{"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!",
                                        "SystemFunctionManager::isTabletAvailable() failed!"};
constexpr JavaMethod kDensityScale{"densityScale", "()F", "get MethodDensityScale id Failed!",
                                   "SystemFunctionManager::densityScale() failed!"};
// Same Java method and signature as `kRating`. As a row of its own it has its own handle entry and
// its own log texts.
constexpr JavaMethod kRateUs{"rating", "()V", "get MethodRateUs id Failed!", "SystemFunctionManager::rateUs() failed!"};
constexpr JavaMethod kDoNewsBlast{"newsBlast", "()V", "get MethodNewsBlast id Failed!",
                                  "SystemFunctionManager::doNewsBlast() failed!"};
constexpr JavaMethod kRefreshDCIM{"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!",
                                  "SystemFunctionManager::refreshDCIM() failed!"};
constexpr JavaMethod kListAssetFiles{"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!",
                                     "SystemFunctionManager::listAssetFiles() failed!"};
// 'Z' is a Java boolean, so the argument must arrive as a `bool`; an `int` would fill another
// member of the `jvalue`.
constexpr JavaMethod kSetMultipleTouchEnabled{"setMultipleTouchEnabled", "(Z)V",
                                              "get MethodSetMultipleTouchEnabled id Failed!",
                                              "SystemFunctionManager::setMultipleTouchEnabled() failed!"};
constexpr JavaMethod kIsMultipleTouchEnabled{"isMultipleTouchEnabled", "()Z",
                                             "get MethodIsMultipleTouchEnabled id Failed!",
                                             "SystemFunctionManager::isMultipleTouchEnabled() failed!"};

}  // namespace

// Made on demand, so a caller gets an object even before the Java side has set it up; its calls
// then answer their defaults.
SystemFunctionManager* SystemFunctionManager::getInstance() {
    if (!instance) instance = new SystemFunctionManager;
    return instance;
}

// The pointer is cleared before the delete runs, and the base destructor then releases the Java
// references. Pointers obtained earlier from `getInstance` are dangling after this.
void SystemFunctionManager::destroy() {
    delete std::exchange(instance, nullptr);
}

// All or nothing: one method missing on the Java side makes this return false, and a first set-up
// then leaves the whole bridge inactive. The log names the first missing one in list order.
bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    logJniProgress("bool SystemFunctionManager::init(JNIEnv*, jobject)");
    // A new row must be added to this list as well. Without it the lookup in `dispatch` throws on
    // the first call over an active bridge.
    return bind(env, object, {"get GXSystemFunction class Failed!", "Cache stSFJava Failed!"},
                {&kSendEmail,
                 &kPopAlertDialog,
                 &kMakeToast,
                 &kShowMoreGame,
                 &kShowPrivacy,
                 &kGo2MarketDetail,
                 &kRating,
                 &kContactUs,
                 &kSendEmailAndAssetPic,
                 &kSendEmailAndFilePic,
                 &kGetSdCardPath,
                 &kCheckNetworkAvailable,
                 &kIsTabletAvailable,
                 &kDensityScale,
                 &kRateUs,
                 &kDoNewsBlast,
                 &kRefreshDCIM,
                 &kListAssetFiles,
                 &kSetMultipleTouchEnabled,
                 &kIsMultipleTouchEnabled});
}

// Both arguments are strings, so the compiler would not notice a swap; the order here is the order
// Java receives.
void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& body) {
    call(kSendEmail, {subject, body});
}

void SystemFunctionManager::popAlertDialog(const std::string& message, const std::string& cancelText) {
    call(kPopAlertDialog, {message, cancelText});
}

void SystemFunctionManager::makeToast(const std::string& text) {
    call(kMakeToast, {text});
}

void SystemFunctionManager::showMoreGame() {
    call(kShowMoreGame);
}

void SystemFunctionManager::showPrivacy() {
    call(kShowPrivacy);
}

void SystemFunctionManager::go2MarketDetail(const std::string& id) {
    call(kGo2MarketDetail, {id});
}

void SystemFunctionManager::rating() {
    call(kRating);
}

void SystemFunctionManager::contactUs() {
    call(kContactUs);
}

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                                 const std::string& picture) {
    // Three values for the three strings in the signature, in that order.
    call(kSendEmailAndAssetPic, {subject, body, picture});
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& picture) {
    call(kSendEmailAndFilePic, {subject, body, picture});
}

std::string SystemFunctionManager::getSdCardPath() {
    // The fallback's type selects the answer to look for, so it is a `std::string` and not a
    // literal. An empty path means that no answer came, or that Java gave an empty one.
    return ask(kGetSdCardPath, std::string());
}

bool SystemFunctionManager::checkNetworkAvailable() {
    // Without an answer from Java the network counts as available, so a true result does not prove
    // a connection.
    return ask(kCheckNetworkAvailable, true);
}

bool SystemFunctionManager::isTabletAvailable() {
    // True is also the answer while the bridge is inactive or when Java throws.
    return ask(kIsTabletAvailable, true);
}

float SystemFunctionManager::densityScale() {
    // The `f` matters: with an `int` fallback the `float` answer would not match and 0 would be
    // returned each time. Callers that divide by the scale must expect 0, the value for no answer.
    return ask(kDensityScale, 0.0f);
}

void SystemFunctionManager::rateUs() {
    call(kRateUs);
}

void SystemFunctionManager::doNewsBlast() {
    // `__func__` has to be taken here; inside `logCall` it would give that function's own name.
    logCall(__func__);
    call(kDoNewsBlast);
}

void SystemFunctionManager::refreshDCIM(const std::string& path) {
    logCall(__func__);
    call(kRefreshDCIM, {path});
}

int SystemFunctionManager::listAssetFiles(const std::string& folder) {
    logCall(__func__);
    // A result of 0 may mean that Java answered 0 or that the call failed.
    return ask(kListAssetFiles, 0, {folder});
}

void SystemFunctionManager::setMultipleTouchEnabled(bool enabled) {
    logCall(__func__);
    // `enabled` stays a `bool` inside the argument variant, which `ToJava` then stores as the
    // boolean that the row asks for.
    call(kSetMultipleTouchEnabled, {enabled});
}

bool SystemFunctionManager::isMultipleTouchEnabled() {
    // Unlike the network and tablet checks, this one falls back to false.
    return ask(kIsMultipleTouchEnabled, false);
}

// Silent on an inactive bridge, where `invoke` logs the row's failure text instead, so a call that
// did not go through leaves no progress line.
void SystemFunctionManager::logCall(const char* operation) const {
    if (isActive()) logJniProgress(engine::formatText("%s %s", __FILE__, operation));
}
