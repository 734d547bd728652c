// A comma-separated table in memory, as text; row 0 is its header. Records end at carriage returns only,
// a field may be enclosed in double quotes, and nothing is trimmed or escaped. Decimal.h reads numbers from cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class CSVParse : public engine::Object {
public:
    static constexpr unsigned kNoColumn = ~0u;

    // Null when the file cannot be read. The table is not autoreleased: keep the Ref. A file that is empty, holds no
    // more than a header, ends in the middle of a row or has rows shorter than its header is logged with its path.
    [[nodiscard]] static engine::Ref<CSVParse> create(const std::string& path, bool scrambled = false);
    // For a reader whose rows mean nothing without that cell: null, after a log line when the file has rows but
    // none with text under that header, as a file of another kind has.
    [[nodiscard]] static engine::Ref<CSVParse> createKeyed(const std::string& path, std::string_view keyHeader);
    bool loadFile(const std::string& path, bool scrambled);

    // The header counts as a row.
    unsigned getRows() const { return static_cast<unsigned>(records.size()); }
    // Of the widest row.
    unsigned getCols() const { return columnCount; }
    // Both answer "" for a cell that is not there. The text lives as long as the table.
    const char* getData(unsigned row, unsigned column) const;
    const char* getDatas(unsigned row, std::string_view header) const;
    // The first column with that header; `kNoColumn` when there is none, or no such row.
    unsigned findColsData(unsigned row, std::string_view header) const;

private:
    using Record = std::vector<std::string>;

    // Answers whether the text held a record. Of a record that was cut, only the fields before the cut are kept.
    bool addRecord(std::string text, bool cut);
    // What is wrong with the table's shape, for a log line after its path; null when nothing is.
    const char* flaw() const;
    // Answers how many fields come before the first that the record's end, or a quote left open, may have cut.
    std::size_t split(Record& fields, std::string_view record) const;
    // Both read a field and answer the index of the character that ends it.
    static std::size_t advquoted(std::string_view record, std::string& field, std::size_t start);
    std::size_t advplain(std::string_view record, std::string& field, std::size_t start) const;

    unsigned columnCount = 0;
    bool lastRowCut = false;
    std::string separators = ",";
    std::vector<Record> records;
};
