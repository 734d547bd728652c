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
    if (!table->loadFile(path, scrambled)) return nullptr;
    if (const char* flaw = table->flaw()) logError("The table %s %s", path.c_str(), flaw);
    return table;
}

Ref<CSVParse> CSVParse::createKeyed(const std::string& path, std::string_view keyHeader) {
    const auto table = makeRef<CSVParse>();
    if (!table->loadFile(path, false)) return nullptr;
    bool keyed = false;
    for (unsigned row = 1; row < table->getRows() && !keyed; ++row) keyed = *table->getDatas(row, keyHeader);
    // A file of another kind may look cut as well; what matters is that nothing in it can be used.
    if (!keyed && table->getRows() >= 2) {
        logError("The table %s has no row with a %s", path.c_str(), std::string(keyHeader).c_str());
    } else if (const char* flaw = table->flaw()) {
        logError("The table %s %s", path.c_str(), flaw);
    }
    return keyed ? table : nullptr;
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
    // Every line of a table ends at a carriage return, the last one too: text after the last, below the header, is a
    // row that the file was cut in, and its last field, or the quoted one that the cut left open, is not read.
    std::string tail = std::move(lines.back());
    lines.pop_back();
    for (std::string& line : lines) addRecord(std::move(line), false);
    const bool belowHeader = !records.empty();
    lastRowCut = addRecord(std::move(tail), belowHeader) && belowHeader;
    return true;
}

const char* CSVParse::flaw() const {
    if (getRows() < 2) return "has no rows below its header";
    if (lastRowCut) return "is cut off in its last row";
    const std::size_t headers = records.front().size();
    if (std::ranges::any_of(records, [headers](const Record& fields) { return fields.size() < headers; }))
        return "has rows with fewer fields than its header";
    return nullptr;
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

bool CSVParse::addRecord(std::string text, bool cut) {
    // With CR LF line ends, this is the line feed that the line before left behind.
    if (const std::size_t feed = text.rfind('\n'); feed != std::string::npos) text.erase(feed, 1);
    if (text.empty()) return false;
    Record& fields = records.emplace_back();
    const std::size_t whole = split(fields, text);
    if (cut) fields.resize(whole);
    columnCount = std::max(columnCount, static_cast<unsigned>(fields.size()));
    return true;
}

std::size_t CSVParse::split(Record& fields, std::string_view record) const {
    std::size_t whole = 0;
    for (std::size_t start = 0; start <= record.size(); ++start) {
        std::string& field = fields.emplace_back();
        const bool quoted = record.substr(start).starts_with(kQuote);
        const std::size_t end = quoted ? advquoted(record, field, start + 1) : advplain(record, field, start);
        // A quote that is never closed answers its own index.
        const bool closed = !quoted || end != start;
        if (whole == fields.size() - 1 && closed && end < record.size()) whole = fields.size();
        start = end;
    }
    return whole;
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
