// The language that the user has chosen for the device.
#pragma once

#include <string>

namespace engine {

// Its ISO 639 code, such as "en" or "zh"; empty when the system names none.
std::string deviceLanguage();

}  // namespace engine
