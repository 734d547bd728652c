/*
 * Converts between XML property lists and JSON values with two recursive walks. Reading parses the
 * text into a tinyxml2 document, and `readValue` picks a reader by element name, coming back to
 * itself through dictionaries and arrays. Whatever is wrong on the way is thrown as a
 * runtime_error and caught in `parsePropertyList`, which gives null and the message instead.
 * Writing streams the value through `print` into an XMLPrinter, and the text then goes to disk by
 * a temporary file and a rename.
 */
#include "engine/io/PropertyList.h"

#include <tinyxml2.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

// Leaves the whole recursion at once, so one bad element means no value at all rather than part of
// one.
[[noreturn]] void reject(const XMLElement& element, const std::string& reason) {
    throw std::runtime_error(reason + " on line " + std::to_string(element.GetLineNum()));
}

// An element without text, such as `<string/>`, has a null GetText, from which no std::string may
// be made.
std::string textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

Json readValue(const XMLElement& element, RepeatedKeys repeated);

Json readDictionary(const XMLElement& element, RepeatedKeys repeated) {
    Json dictionary = Json::object();
    // Each round takes two siblings, a key and its value. With key a, integer 1, key b and nothing
    // more, the second round finds no value and rejects b.
    for (const XMLElement* key = element.FirstChildElement(); key;) {
        const XMLElement* value = key->NextSiblingElement();
        if (std::string_view(key->Name()) != "key" || !value) reject(*key, "expected a key and its value");
        const std::string name = textOf(*key);
        // Checked before the assignment, which would itself add the name. Only keys of this one
        // dictionary are compared, so a nested one may use the same name.
        if (repeated == RepeatedKeys::Malformed && dictionary.contains(name)) reject(*key, name + " is given twice");
        dictionary[name] = readValue(*value, repeated);
        key = value->NextSiblingElement();
    }
    return dictionary;
}

Json readArray(const XMLElement& element, RepeatedKeys repeated) {
    Json array = Json::array();
    for (const XMLElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
        array.push_back(readValue(*item, repeated));
    }
    return array;
}

// `Number` is deduced from the query, so an integer stays a 64-bit whole number and a real stays a
// double; `elementName` tells them apart by that when writing.
template <class Number>
Number readNumber(const XMLElement& element, tinyxml2::XMLError (XMLElement::*query)(Number*) const) {
    Number number{};
    if ((element.*query)(&number) != tinyxml2::XML_SUCCESS) reject(element, "expected a number");
    return number;
}

Json readValue(const XMLElement& element, RepeatedKeys repeated) {
    const std::string type = element.Name();
    if (type == "dict") return readDictionary(element, repeated);
    if (type == "array") return readArray(element, repeated);
    if (type == "integer") return readNumber(element, &XMLElement::QueryInt64Text);
    if (type == "real") return readNumber(element, &XMLElement::QueryDoubleText);
    if (type == "true" || type == "false") return type == "true";
    if (type == "string" || type == "date" || type == "data") return textOf(element);
    reject(element, "unknown element " + type);
}

Json parse(std::string_view text, RepeatedKeys repeated) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error(document.ErrorStr());
    const XMLElement* list = document.FirstChildElement("plist");
    // Only the first element inside the plist is read; any after it are ignored.
    if (!list || !list->FirstChildElement()) throw std::runtime_error("not a property list");
    return readValue(*list->FirstChildElement(), repeated);
}

// Null falls through to "string" and is printed without text, so it reads back as an empty string.
const char* elementName(const Json& value) {
    if (value.is_object()) return "dict";
    if (value.is_array()) return "array";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.is_number_float() ? "real" : "integer";
    return "string";
}

void print(XMLPrinter& printer, const Json& value) {
    printer.OpenElement(elementName(value));
    if (value.is_structured()) {
        for (const auto& item : value.items()) {
            if (value.is_object()) {
                printer.OpenElement("key");
                printer.PushText(item.key().c_str());
                printer.CloseElement();
            }
            print(printer, item.value());
        }
    } else if (value.is_number()) {
        printer.PushText(value.dump().c_str());
    } else if (value.is_string()) {
        printer.PushText(value.get<std::string>().c_str());
    }
    // True, false and null reach this with nothing pushed: for the first two the element's name is
    // the value.
    printer.CloseElement();
}

}  // namespace

Json readPropertyList(std::string_view name) {
    const auto text = readFile(name);
    if (!text) return nullptr;
    std::string problem;
    Json value = parsePropertyList(*text, problem);
    // No element reads as null, so null here means that parsing failed and `problem` is filled in.
    if (value.is_null()) logError("Malformed file %s: %s", std::string(name).c_str(), problem.c_str());
    return value;
}

Json parsePropertyList(std::string_view text, std::string& problem, RepeatedKeys repeated) {
    try {
        return parse(text, repeated);
    } catch (const std::runtime_error& error) {
        problem = error.what();
        return nullptr;
    }
}

std::string formatPropertyList(const Json& value) {
    XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    print(printer, value);
    printer.CloseElement();
    return printer.CStr();
}

// True once the file is renamed into place; its sync still follows on another thread.
bool writePropertyList(const std::filesystem::path& path, const Json& value) {
    return writeFileAtomically(path, formatPropertyList(value));
}

}  // namespace engine
