// Texts in the device's language and colours, by name. Both tables are read at construction from XML files in
// "values/", where each child of the root element is an entry: <string name="title">Hello</string>.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

class ValuesHelper {
public:
    using Table = std::map<std::string, std::string>;

    ValuesHelper();

    // Empty for an unknown name.
    std::string getString(const std::string& name) const;
    // Opaque black for an unknown name.
    engine::Color getColor(const std::string& name) const;

    // Replaces the table's entries; the first of a name wins. A missing or malformed file leaves the table alone.
    static void parseXML(const std::string& path, Table& table);
    // "#RRGGBB" or "#RRGGBBAA". The first character is skipped, whatever it is.
    static engine::Color stringToColor4B(std::string_view text);
    // Anything but a hexadecimal digit counts as 0.
    static unsigned hex_to_decimal(std::string_view text);

private:
    Table strings;
    Table colors;
};
