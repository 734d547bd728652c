/*
 * Checks the reading of colours, of translated texts and of the XML tables that hold named values.
 * Broken input is tolerated: a bad digit counts as zero, an unknown name gives an empty text or
 * black, and a file that fails to parse leaves the table alone. Tests that need files run in a
 * sandbox, and the locale test also restores the process environment.
 */
#include "component/helper/ValuesHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/Sandbox.h"

using namespace engine;

namespace {

// Puts a variable of the environment back as it was.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : m_name(name) {
        // The value is copied, because a later setenv may invalidate the pointer from getenv. An
        // empty optional means the variable was not set, which differs from set but empty, and the
        // destructor then removes it.
        if (const char* value = std::getenv(name)) m_value = value;
    }
    ~SavedVariable() { m_value ? setenv(m_name, m_value->c_str(), 1) : unsetenv(m_name); }

private:
    // Kept as a pointer, so the name must outlive this object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_value;
};

TEST(ValuesHelper, ReadsColoursLeniently) {
    // The first character is skipped whatever it is, so FF8000 is read as F8, 00, 0, giving 248,
    // 0, 0. In #GG1Gc the G counts as 0: GG is 0, 1G is 1 * 16 + 0 = 16, and the lone c is 12.
    // Digits after the alpha pair are ignored.
    const std::pair<const char*, Color> cases[] = {
        {"#FF8000", {255, 128, 0}},
        {"#ff800080AA", {255, 128, 0, 128}},
        {"FF8000", {248, 0, 0}},
        {"#GG1Gc", {0, 16, 12}},
        {"#", kBlack},
        {"", kBlack},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ValuesHelper::stringToColor4B(text), color) << text;
}

TEST(ValuesHelper, TheGamesTextsAreChineseOnAChineseDeviceAndEnglishOnAnyOther) {
    const Sandbox sandbox(Assets::Built);
    // The locale is given back, since what the process starts later (a JVM) reads it too.
    const SavedVariable language("LANGUAGE"), lang("LANG");
    unsetenv("LANGUAGE");
    const std::pair<const char*, const char*> cases[] = {{"zh_TW.UTF-8", "取消"}, {"fr_FR", "Cancel"}, {"C", "Cancel"}};
    for (const auto& [locale, text] : cases) {
        setenv("LANG", locale, 1);
        // Built anew after LANG is set, so each round chooses its language afresh.
        const ValuesHelper values;
        EXPECT_EQ(values.getString("cancel"), text);
        EXPECT_EQ(values.getString("unknown"), "");
        EXPECT_EQ(values.getColor("shade"), (Color{0, 0, 0, 128}));
        EXPECT_EQ(values.getColor("unknown"), kBlack);
    }
    EXPECT_TRUE(sandbox.errors().empty());
}

TEST(ValuesHelper, AGoodFileReplacesTheTableAndABadOneLeavesIt) {
    const Sandbox sandbox;
    const ValuesHelper::Table expected{{"a", " first & "}, {"empty", ""}};
    ValuesHelper::Table table{{"old", "entry"}};
    sandbox.writeFile("good.xml",
                      R"(<r><x name="a"> first &amp; </x><y name="a">second</y><x>nameless</x><x name="empty"/></r>)");
    ValuesHelper::parseXML("good.xml", table);
    // The old entry is gone, the first "a" keeps its outer spaces, and elements of another tag or
    // without a name are left out.
    EXPECT_EQ(table, expected);

    for (const char* text : {"", "<r><x name='a'>cut", "<?xml version='1.0'?><!-- no root -->"}) {
        sandbox.writeFile("bad.xml", text);
        ValuesHelper::parseXML("bad.xml", table);
    }
    ValuesHelper::parseXML("missing.xml", table);
    EXPECT_EQ(table, expected);
    // Three broken texts and the missing file make four; the good file logs nothing.
    EXPECT_EQ(sandbox.logged("> file parse failed."), 4);
}

}  // namespace
