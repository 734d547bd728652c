#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Far enough from zero that a destructor may hold and drop its own object without deleting it again.
constexpr int kDying = 1 << 24;

std::size_t liveObjects = 0;

struct Pool {
    std::vector<Ref<const Object>> objects;
};

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (m_alive) *m_alive = false;
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    if (--m_references > 0) return;
    m_references = kDying;
    if (m_alive) *m_alive = false;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!m_alive) m_alive = std::make_shared<bool>(m_references < kDying);
    return m_alive;
}

void autorelease(const Object* object) {
    immortal<Pool>().objects.emplace_back(object);
}

void drainAutoreleasePool() {
    // Destructors may autorelease further objects.
    auto& objects = immortal<Pool>().objects;
    while (!objects.empty()) std::exchange(objects, {}).clear();
}

}  // namespace engine
