// Splits a text at a delimiter, and reads marked lists such as {a,b,c}.
// The parts are appended to the caller's list, empty ones included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    // An empty delimiter gives the whole text as one part.
    static void split(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts);
    // False, and nothing appended, unless the first marks enclose a list that is neither empty nor nested.
    static bool splitWithForm(std::string_view text, std::string_view open, std::string_view close,
                              std::vector<std::string>& parts);
    static bool splitWithForm(std::string_view text, std::vector<std::string>& parts) {
        return splitWithForm(text, "{", "}", parts);
    }
};
