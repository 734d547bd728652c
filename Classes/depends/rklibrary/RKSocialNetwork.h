// Shares a picture: saves it into the album's folder "share" and hands the file to the Java side.
// After a failed save nothing is shared.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Image;
}

class RKSocialNetwork {
public:
    static RKSocialNetwork* getInstance() { return &engine::immortal<RKSocialNetwork>(); }

    void shareWithImage(const engine::Image& image);
};
