// A layout's audio component. A node with a "sound" gets one as a child, named after it with "_Audio" appended.
// It sounds only when told to.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SoundNode : public Node {
public:
    explicit SoundNode(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    void play() const;

private:
    std::string m_path;
};

}  // namespace engine
