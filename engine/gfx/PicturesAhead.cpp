/*
 * Reads the shipped record on the first lookup, keeps it from then on, and answers each name from
 * memory.
 */
#include "engine/gfx/PicturesAhead.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Json.h"

namespace engine {

PicturesAhead& PicturesAhead::instance() {
    return immortal<PicturesAhead>();
}

const std::vector<std::string>& PicturesAhead::of(const std::string& name) {
    if (!m_shipped) {
        // Emplaced before the file is read, so that a missing or malformed one leaves an empty
        // record and is not tried again.
        m_shipped.emplace();
        if (const Json json = readJson(kFile); json.is_object()) {
            try {
                json.get_to(*m_shipped);
            } catch (const Json::exception& error) {
                logError("Malformed %s: %s", kFile, error.what());
                m_shipped->clear();
            }
        }
    }
    static const std::vector<std::string> none;
    const auto found = m_shipped->find(name);
    return found == m_shipped->end() ? none : found->second;
}

}  // namespace engine
