#include "component/helper/ValuesHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Sandbox.h"

using namespace engine;

namespace {

TEST(ValuesHelper, ReadsColoursLeniently) {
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
    unsetenv("LANGUAGE");
    const std::pair<const char*, const char*> cases[] = {{"zh_TW.UTF-8", "取消"}, {"fr_FR", "Cancel"}, {"C", "Cancel"}};
    for (const auto& [locale, text] : cases) {
        setenv("LANG", locale, 1);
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
    EXPECT_EQ(table, expected);

    for (const char* text : {"", "<r><x name='a'>cut", "<?xml version='1.0'?><!-- no root -->"}) {
        sandbox.writeFile("bad.xml", text);
        ValuesHelper::parseXML("bad.xml", table);
    }
    ValuesHelper::parseXML("missing.xml", table);
    EXPECT_EQ(table, expected);
    EXPECT_EQ(sandbox.logged("> file parse failed."), 4);
}

}  // namespace
