#include "data/CSVParse.h"

#include <algorithm>

#include "data/SecretUtility.h"
#include "data/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr char kQuote = '"';

}  // namespace

Ref<CSVParse> CSVParse::create(const std::string& path, bool scrambled) {
    const auto table = makeRef<CSVParse>();
    return table->loadFile(path, scrambled) ? table : nullptr;
}

Ref<CSVParse> CSVParse::createKeyed(const std::string& path, std::string_view keyHeader) {
    const auto table = create(path);
    if (!table || table->getRows() < 2) return nullptr;
    for (unsigned row = 1; row < table->getRows(); ++row) {
        if (*table->getDatas(row, keyHeader)) return table;
    }
    logError("The table %s has no row with a %s", path.c_str(), std::string(keyHeader).c_str());
    return nullptr;
}

bool CSVParse::loadFile(const std::string& path, bool scrambled) {
    const std::string bytes = scrambled ? SecretUtility::encryptFile(path) : readFile(path).value_or("");
    if (bytes.empty()) {
        // A missing file has been logged as such.
        if (fileExists(path)) logError("The table %s is empty", path.c_str());
        return false;
    }

    std::vector<std::string> lines;
    StringHelper::split(bytes, "\r", lines);
    for (std::string& line : lines) addRecord(std::move(line));
    if (getRows() < 2) logError("The table %s has no rows below its header", path.c_str());
    return true;
}

const char* CSVParse::getData(unsigned row, unsigned column) const {
    return row < records.size() && column < records[row].size() ? records[row][column].c_str() : "";
}

const char* CSVParse::getDatas(unsigned row, std::string_view header) const {
    return getData(row, findColsData(0, header));
}

unsigned CSVParse::findColsData(unsigned row, std::string_view header) const {
    if (row >= records.size()) return kNoColumn;
    const Record& headers = records.front();
    const auto found = std::ranges::find(headers, header);
    return found == headers.end() ? kNoColumn : static_cast<unsigned>(found - headers.begin());
}

void CSVParse::addRecord(std::string text) {
    // With CR LF line ends, this is the line feed that the line before left behind.
    if (const std::size_t feed = text.rfind('\n'); feed != std::string::npos) text.erase(feed, 1);
    if (text.empty()) return;
    Record& fields = records.emplace_back();
    split(fields, text);
    columnCount = std::max(columnCount, static_cast<unsigned>(fields.size()));
}

void CSVParse::split(Record& fields, std::string_view record) const {
    for (std::size_t start = 0; start <= record.size(); ++start) {
        std::string& field = fields.emplace_back();
        const bool quoted = record.substr(start).starts_with(kQuote);
        start = quoted ? advquoted(record, field, start + 1) : advplain(record, field, start);
    }
}

std::size_t CSVParse::advquoted(std::string_view record, std::string& field, std::size_t start) {
    const std::size_t closing = record.find(kQuote, start);
    if (closing == std::string_view::npos) return start - 1;
    field = record.substr(start, closing - start);
    return closing + 1;
}

std::size_t CSVParse::advplain(std::string_view record, std::string& field, std::size_t start) const {
    const std::size_t end = std::min(record.find_first_of(separators, start), record.size());
    field = record.substr(start, end - start);
    return end;
}
