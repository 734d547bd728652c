/*
 * Saves the picture with a callback that either passes the new file on or shows an alert.
 */
#include "depends/rklibrary/RKSocialNetwork.h"

#include "depends/rklibrary/RKSocialNetworkJNI.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/io/Store.h"

void RKSocialNetwork::shareWithImage(const engine::Image& image) {
    const auto share = [](bool saved) {
        if (!saved) return RKSystemFunction().popAlertDialog(kPhotoNotSavedMessage, "");
        // saveToAlbum stores the path under this key before it calls back, so this is the file
        // just written.
        const std::string path = engine::Store::instance().readString(kLastPhotoKey);
        if (!path.empty()) RKSocialNetworkJNI::getInstance()->shareWithImage(path);
    };
    RKSystemFunction().saveToAlbum(image, share, "share");
}
