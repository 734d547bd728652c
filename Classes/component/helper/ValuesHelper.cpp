#include "component/helper/ValuesHelper.h"

#include <tinyxml2.h>

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Language.h"

using namespace engine;

namespace {

constexpr const char* kStringsFile = "values/strings";
constexpr const char* kColorsFile = "values/colors";
constexpr int kHexBase = 16;
constexpr std::size_t kDigitsPerChannel = 2;

std::string lookUp(const ValuesHelper::Table& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? "" : found->second;
}

ValuesHelper::Table readEntries(const tinyxml2::XMLElement& root) {
    ValuesHelper::Table table;
    for (const auto* entry = root.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* name = entry->Attribute("name");
        if (!name) continue;
        const char* value = entry->GetText() ? entry->GetText() : "";
        table.emplace(name, value);
        logDebug("parseXML : %s\t\t-\t\t%s", name, value);
    }
    return table;
}

}  // namespace

ValuesHelper::ValuesHelper() {
    parseXML(formatText("%s_%s.xml", kStringsFile, deviceLanguage() == "zh" ? "zh_CN" : "en_US"), strings);
    parseXML(formatText("%s.xml", kColorsFile), colors);
}

std::string ValuesHelper::getString(const std::string& name) const {
    return lookUp(strings, name);
}

Color ValuesHelper::getColor(const std::string& name) const {
    return stringToColor4B(lookUp(colors, name));
}

void ValuesHelper::parseXML(const std::string& path, Table& table) {
    const auto file = requireFile(path);
    tinyxml2::XMLDocument document;
    // A document of comments alone loads without an error, and has no root.
    if (file && document.LoadFile(file->c_str()) == tinyxml2::XML_SUCCESS && document.RootElement()) {
        table = readEntries(*document.RootElement());
    } else {
        logError("parseXML : <%s> file parse failed.", path.c_str());
    }
    logDebug("parseXML : XML Parse Finished.");
}

Color ValuesHelper::stringToColor4B(std::string_view text) {
    Color color = kBlack;
    std::size_t next = 1;
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b, &color.a}) {
        if (next >= text.size()) break;
        *channel = static_cast<std::uint8_t>(hex_to_decimal(text.substr(next, kDigitsPerChannel)));
        next += kDigitsPerChannel;
    }
    return color;
}

unsigned ValuesHelper::hex_to_decimal(std::string_view text) {
    unsigned result = 0;
    for (const char& character : text) {
        unsigned digit = 0;
        std::from_chars(&character, &character + 1, digit, kHexBase);
        result = result * kHexBase + digit;
    }
    return result;
}
