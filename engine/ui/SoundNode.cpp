/*
 * Hands the node's sound path to the shared audio on request.
 */
#include "engine/ui/SoundNode.h"

#include "engine/audio/Audio.h"

namespace engine {

void SoundNode::play() const {
    Audio::instance().playEffect(m_path);
}

}  // namespace engine
