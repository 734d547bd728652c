/*
 * Passes system requests to the Java side through the SystemFunctionManager singleton, in most
 * methods with a single call. saveToAlbum does more: it finds the album, picks an unused file
 * name, writes the image, records its path, calls back and then has the album refreshed. Other
 * classes rely on that order, as RKSocialNetwork does when it reads the path inside its callback.
 */
#include "depends/rklibrary/RKSystemFunction.h"

#include <filesystem>

#include "data/FileUtility.h"
#include "depends/rklibrary/systemfunction/android/SystemFunctionManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Image.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

SystemFunctionManager& bridge() {
    return *SystemFunctionManager::getInstance();
}

// Named after the time, or after the next free millisecond when a photo has that name already.
std::string freePhotoPath(const std::string& folder) {
    // If 1000.jpg and 1001.jpg exist, a photo taken at millisecond 1000 becomes 1002.jpg, so no
    // earlier picture is overwritten.
    for (long millis = wallClockMillis();; ++millis) {
        const std::string path = FileUtility::getFilePath(folder, formatText("%ld.jpg", millis));
        // With an error code exists does not throw but answers false, so a folder that cannot be
        // read ends the loop, and image.save then decides the outcome.
        std::error_code unreadable;
        if (!std::filesystem::exists(path, unreadable)) return path;
    }
}

}  // namespace

void RKSystemFunction::saveToAlbum(const Image& image, const std::function<void(bool)>& done,
                                   const std::string& folderName) {
    const std::string album = getSDCardPath();
    if (album.empty()) {
        // The callback hears of this failure too, so a caller gets exactly one answer on each
        // path. The test is needed because calling an empty std::function throws.
        if (done) done(false);
        return;
    }
    const std::string folder = FileUtility::getFilePath(album, folderName);
    FileUtility::createDirectory(folder);
    const std::string path = freePhotoPath(folder);
    const bool saved = image.save(path);
    if (saved) {
        // Has to come before done is called, because a callback may read the path from the store.
        Store::instance().setString(kLastPhotoKey, path);
        Store::instance().flush();
    }
    if (done) done(saved);
    if (saved) refreshDCIM(path);
}

void RKSystemFunction::refreshDCIM(const std::string& path) {
    logDebug("virtual void RKSystemFunction::refreshDCIM(const string&)");
    bridge().refreshDCIM(path);
}

// The mode is not passed on, so its value makes no difference.
void RKSystemFunction::showNewsBlast(NewsBlastMode /*mode*/) {
    logDebug("virtual void RKSystemFunction::showNewsBlast(NewsBlastMode)");
    bridge().doNewsBlast();
}

void RKSystemFunction::sendEmail(const std::string& subject, const std::string& body) {
    bridge().sendEmail(subject, body);
}

void RKSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& picture) {
    bridge().sendEmailAndFilePic(subject, body, picture);
}

void RKSystemFunction::popAlertDialog(const std::string& message, const std::string& cancelText) {
    bridge().popAlertDialog(message, cancelText);
}

// RKRewardManager refuses a video with NO_NETWORK when this is false. Without a Java side the
// request therefore goes on to the check for an available video.
bool RKSystemFunction::checkNetworkAvailable() {
    return bridge().checkNetworkAvailable();
}

bool RKSystemFunction::isTablet() {
    return bridge().isTabletAvailable();
}

int RKSystemFunction::listAssetFiles(const std::string& folder) {
    return bridge().listAssetFiles(folder);
}

void RKSystemFunction::showMoreGame() {
    bridge().showMoreGame();
}

void RKSystemFunction::showPrivacy() {
    bridge().showPrivacy();
}

void RKSystemFunction::rateUs() {
    bridge().rateUs();
}

// Not the same request as rateUs: the bridge has a method for each.
void RKSystemFunction::rating() {
    bridge().rating();
}

void RKSystemFunction::go2MarketDetail(const std::string& id) {
    bridge().go2MarketDetail(id);
}

void RKSystemFunction::contactUs() {
    bridge().contactUs();
}

float RKSystemFunction::densityScale() {
    return bridge().densityScale();
}

void RKSystemFunction::setMultipleTouchEnabled(bool enabled) {
    bridge().setMultipleTouchEnabled(enabled);
}

bool RKSystemFunction::isMultipleTouchEnabled() {
    return bridge().isMultipleTouchEnabled();
}

std::string RKSystemFunction::getSDCardPath() {
    return bridge().getSdCardPath();
}
