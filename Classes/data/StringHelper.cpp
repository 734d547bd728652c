#include "data/StringHelper.h"

void StringHelper::split(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts) {
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == text.npos) break;
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    parts.emplace_back(text);
}

bool StringHelper::splitWithForm(std::string_view text, std::string_view open, std::string_view close,
                                 std::vector<std::string>& parts) {
    const std::size_t opening = text.find(open);
    const std::size_t end = text.find(close);
    if (opening == text.npos || end == text.npos) return false;
    const std::size_t start = opening + open.size();
    if (end <= start) return false;

    const std::string_view inner = text.substr(start, end - start);
    if (inner.find(open) != inner.npos) return false;
    split(inner, ",", parts);
    return true;
}
