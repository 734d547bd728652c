/*
 * Checks the CSV reader from raw text to keyed items. Text is written into a sandbox file and
 * parsed into a table, whose cells are then read by row and column or by row and header name;
 * CSVItem wraps one row of such a table. Absent cells read as empty strings, while unusable or cut
 * files are reported through the error log, which the later tests count line by line.
 */
#include <gmock/gmock.h>

#include "data/CSVData.h"
#include "data/SecretUtility.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using namespace std::literals;

namespace {

class CSVTest : public testing::Test {
protected:
    // The returned table is null when the text is refused. Each call rewrites the same file, so
    // the error log names table.csv for every case.
    Ref<CSVParse> parse(std::string_view text) {
        sandbox.writeFile("table.csv", text);
        return CSVParse::create("table.csv", false);
    }

    Sandbox sandbox;
};

TEST_F(CSVTest, SplitsRecordsIntoFields) {
    // After a closing quote one character is skipped as if it were the comma: in the sixth case
    // the c is lost and d starts a new field. A quote that is never closed gives an empty field,
    // and the text after it is split as plain text, so the eighth case yields a, nothing, bc and
    // d.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b,", {"a", "b", ""}},
        {",", {"", ""}},
        {" a , b", {" a ", " b"}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"(z,"x,y")", {"z", "x,y"}},
        {R"("ab"cd,e)", {"ab", "d", "e"}},
        {R"("ab""c",d)", {"ab", "c\"", "d"}},
        {R"(a,"bc,d)", {"a", "", "bc", "d"}},
        {R"(")", {"", ""}},
    };
    for (const auto& [record, expected] : cases) {
        const auto table = parse(record);
        std::vector<std::string> fields;
        for (unsigned column = 0; column < table->getCols(); ++column) fields.emplace_back(table->getData(0, column));
        EXPECT_EQ(fields, expected) << record;
    }
}

TEST_F(CSVTest, EndsRecordsOnlyAtCarriageReturns) {
    // The line feed after a carriage return is dropped and the blank line is not counted. With
    // line feeds alone there is no record end, so the third text stays one row.
    EXPECT_EQ(parse("a\r\n\r\nb\r\n")->getRows(), 2u);
    EXPECT_EQ(parse("a\rb\rc")->getRows(), 3u);
    EXPECT_EQ(parse("a\nb\nc\n")->getRows(), 1u);
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(CSVParse::create("gone.csv", false));
}

TEST_F(CSVTest, ACellThatIsNotThereIsEmpty) {
    // Two columns are called id, and a lookup by name takes the first, hence 1 and not 9. Names
    // are compared with their case. Row 0 is the header, so row 3 is one past the end; its cells
    // read as empty, while a search in it gives kNoColumn.
    const auto table = parse("id,name,id\r\n1,Daisy,9\r\n2\r\n");
    EXPECT_STREQ(table->getDatas(1, "id"), "1");
    EXPECT_STREQ(table->getDatas(1, "name"), "Daisy");
    EXPECT_STREQ(table->getDatas(1, "Name"), "");
    EXPECT_STREQ(table->getDatas(2, "name"), "");
    EXPECT_STREQ(table->getData(3, 0), "");
    EXPECT_EQ(table->findColsData(3, "id"), CSVParse::kNoColumn);
}

TEST_F(CSVTest, ReadsAScrambledTable) {
    sandbox.writeFile("plain.csv", "id,name\r\n1,Daisy\r\n");
    // The scrambled bytes are written to a file of their own, and the flag on create has them
    // unscrambled before parsing.
    sandbox.writeFile("scrambled.csv", SecretUtility::encryptFile("plain.csv"));
    EXPECT_STREQ(CSVParse::create("scrambled.csv", true)->getDatas(1, "name"), "Daisy");
}

TEST_F(CSVTest, ARowHoldsTheColumnsBeforeTheFirstEmptyHeader) {
    const auto table = parse("id,sort,,type\r\nhat\r\nhat,headwear,,2\r\n");
    const auto brief = makeRef<CSVItem>(table, 1);
    const auto twin = makeRef<CSVItem>(table, 2);
    // The header has an empty third name, so the row map stops after "sort" and the "type" column
    // behind it is out of reach, even for the row that fills it. A cell missing from a short row
    // is still listed, as an empty string.
    EXPECT_THAT(brief->getCSVRowData(), ElementsAre(Pair("id", "hat"), Pair("sort", "")));
    EXPECT_EQ(twin->getType(), "");

    // The two rows share the id "hat" but not the sort. A purchase made through one item shows in
    // the other, so the state belongs to the id and not to the object.
    brief->purchase();
    EXPECT_TRUE(twin->isPurchase());
    twin->unPurchase();
    EXPECT_FALSE(brief->isPurchase());
}

TEST_F(CSVTest, ATableWithNoUsableRowIsRefusedWithOneLineNamingIt) {
    const struct {
        const char* what;
        // A view and not a C string, because the picture case contains zero bytes; its sv literal
        // keeps the full length.
        std::string_view text;
        bool usable;
    } cases[] = {
        {"empty", "", false},
        {"a header alone", "id,name\r\n", false},
        {"line feeds only", "id,name\n1,Daisy\n", false},
        {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"sv, false},
        {"no key in any row", "id,name\r\n,Daisy\r\n", false},
        {"whole", "id,name\r\n1,Daisy\r\n", true},
    };
    for (const auto& row : cases) {
        // Cleared for each case, so the count below covers this one load: exactly one line for a
        // refusal, none for a usable table.
        sandbox.clearRecord();
        sandbox.writeFile("table.csv", row.text);
        const auto table = CSVParse::createKeyed("table.csv", "id");
        EXPECT_EQ(table != nullptr, row.usable) << row.what;
        EXPECT_THAT(sandbox.errors(), testing::SizeIs(row.usable ? 0 : 1)) << row.what;
        for (const std::string& line : sandbox.errors()) EXPECT_THAT(line, testing::HasSubstr("table.csv")) << row.what;
    }
    sandbox.clearRecord();
    EXPECT_FALSE(CSVParse::createKeyed("gone.csv", "id"));
    EXPECT_THAT(sandbox.errors(), ElementsAre(testing::HasSubstr("gone.csv")));
}

// Every line that the content build writes ends in CR LF, so a file that does not was cut.
TEST_F(CSVTest, ATableCutShortIsLoggedOnceAndItsCutFieldIsNotRead) {
    // A last field with no carriage return after it may be incomplete: -4 could be the start of
    // -45. It therefore reads as empty, even where, as with Tulip, the word happens to be whole.
    // The row still counts as the last one, so a lone 2 gives a row of empty cells. A row with
    // fewer fields than the header is logged as well, although the file ends properly.
    const struct {
        const char* what;
        std::string_view text;
        std::vector<std::string> lastRow;  // By header.
        bool logged;
    } cases[] = {
        {"whole", "id,name\r\n1,Daisy\r\n", {"1", "Daisy"}, false},
        {"whole to its last carriage return", "id,name\r\n1,Daisy\r", {"1", "Daisy"}, false},
        {"cut in a plain field", "id,name,coin\r\n1,Tulip,-4", {"1", "Tulip", ""}, true},
        {"cut at a field's end", "id,name\r\n1,Daisy\r\n2,Tulip", {"2", ""}, true},
        {"cut after a comma", "id,name\r\n1,", {"1", ""}, true},
        {"cut in a quoted field", "id,a,b,c\r\n1,\"0,8\",\"720,1", {"1", "0,8", "", ""}, true},
        {"cut before its first comma", "id,name\r\n1,Daisy\r\n2", {"", ""}, true},
        {"a row shorter than its header", "id,name,coin\r\n1,Daisy\r\n2,Tulip,-5\r\n", {"2", "Tulip", "-5"}, true},
    };
    for (const auto& row : cases) {
        sandbox.clearRecord();
        const auto table = parse(row.text);
        std::vector<std::string> last;
        // Stops at the first empty header cell. Past the last column getData gives an empty
        // string, whose first character is zero, so the loop needs no column count.
        for (unsigned column = 0; *table->getData(0, column); ++column)
            last.emplace_back(table->getDatas(table->getRows() - 1, table->getData(0, column)));
        EXPECT_EQ(last, row.lastRow) << row.what;
        EXPECT_THAT(sandbox.errors(), testing::SizeIs(row.logged ? 1 : 0)) << row.what;
        for (const std::string& line : sandbox.errors()) EXPECT_THAT(line, testing::HasSubstr("table.csv")) << row.what;
    }
}

}  // namespace
