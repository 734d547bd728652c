/*
 * Checks the string, file and scrambling helpers directly through their static functions. The
 * string cases use fixed tables of input and expected parts, while the file and scrambling cases
 * work on real files inside a sandbox.
 */
#include <gmock/gmock.h>

#include "data/FileUtility.h"
#include "data/SecretUtility.h"
#include "data/StringHelper.h"
#include "support/Sandbox.h"

using namespace testing;
using Parts = std::vector<std::string>;

TEST(StringHelper, SplitAppendsEveryPart) {
    const std::tuple<const char*, const char*, Parts> cases[] = {{"a,,b", ",", {"kept", "a", "", "b"}},
                                                                 {"", ",", {"kept", ""}},
                                                                 {"a::b::", "::", {"kept", "a", "b", ""}},
                                                                 {"a,b", "", {"kept", "a,b"}}};
    for (const auto& [text, delimiter, expected] : cases) {
        // Starts with an entry already in the list, which has to survive: split adds to the end
        // and does not clear.
        Parts parts{"kept"};
        StringHelper::split(text, delimiter, parts);
        EXPECT_EQ(parts, expected) << text;
    }
}

TEST(StringHelper, ReadsOnlyWellFormedLists) {
    // The list sits between one opening and one closing brace, and text outside them is ignored. A
    // second opening brace, braces in the wrong order or a missing one make the whole text
    // invalid.
    const std::pair<const char*, Parts> cases[] = {{"x{a,b,c}y", {"a", "b", "c"}},
                                                   {"{a,,b}", {"a", "", "b"}},
                                                   {"", {}},
                                                   {"{}", {}},
                                                   {"}a{", {}},
                                                   {"{a{b}", {}},
                                                   {"{a", {}}};
    for (const auto& [text, expected] : cases) {
        Parts parts;
        // The return value is true exactly when parts are expected, so an empty pair of braces
        // counts as no list, just like malformed text.
        EXPECT_EQ(StringHelper::splitWithForm(text, parts), !expected.empty()) << text;
        EXPECT_EQ(parts, expected) << text;
    }
}

TEST(FileUtility, CreatesOneLevelOfDirectory) {
    const Sandbox sandbox;
    const std::string folder = sandbox.assetFolder() / "new";
    // The parent does not exist yet, and missing parents are not created along the way. Making a
    // folder that is already there succeeds, but a plain file of that name is a failure.
    EXPECT_FALSE(FileUtility::createDirectory(folder + "/deeper"));
    EXPECT_TRUE(FileUtility::createDirectory(folder));
    EXPECT_TRUE(FileUtility::createDirectory(folder));
    // An ASSERT, because the next check means nothing unless the file is really there to block the
    // name.
    ASSERT_TRUE(FileUtility::createFile(folder + "/file"));
    EXPECT_FALSE(FileUtility::createDirectory(folder + "/file"));
}

TEST(FileUtility, RemoveDirEmptiesAFolderWithoutFollowingLinks) {
    const Sandbox sandbox;
    const std::string root = sandbox.assetFolder();
    for (const char* name : {"old/a", "old/deep/er/b", "precious/c"}) sandbox.writeFile(name, "");
    // A relative link target is resolved from the folder that holds the link, so from old/ this
    // leads to precious/ beside it.
    std::filesystem::create_directory_symlink("../precious", root + "/old/link");

    EXPECT_TRUE(FileUtility::removeDir(root + "/old"));
    // A folder that is not there counts as removed.
    EXPECT_TRUE(FileUtility::removeDir(root + "/missing"));
    EXPECT_FALSE(FileUtility::isFileExist(root + "/old/a"));
    EXPECT_FALSE(FileUtility::isDir(root + "/old/deep"));
    // Reads c through the link, which proves two things: the link itself is still in place, and so
    // is the file in the folder it points to. A removal that went through the link would have
    // deleted c.
    EXPECT_TRUE(FileUtility::isFileExist(root + "/old/link/c"));
}

TEST(FileUtility, ADirectoryHasAtLeastTwoCharacters) {
    EXPECT_EQ(FileUtility::getFileDirectory("ab/c"), "ab");
    // For a/b the directory part would be one character and for /a none, so both come back whole,
    // as does a text without a slash.
    for (const char* unchanged : {"a/b", "/a", "abc", ""})
        EXPECT_EQ(FileUtility::getFileDirectory(unchanged), unchanged);
}

TEST(SecretUtility, ScramblesWithARepeatingKeyAndBack) {
    const Sandbox sandbox;
    sandbox.writeFile("plain", "aaaaaaa");
    const std::string scrambled = SecretUtility::encryptFile("plain");
    EXPECT_NE(scrambled, "aaaaaaa");
    // Seven equal letters make the key visible: characters 5 and 6 come out the same as 0 and 1,
    // so the pattern starts again after five.
    EXPECT_EQ(scrambled.substr(5), scrambled.substr(0, 2));

    sandbox.writeFile("scrambled", scrambled);
    EXPECT_EQ(SecretUtility::decryptFile("scrambled"), "aaaaaaa");
    // A missing file gives an empty string, so callers cannot tell it from an empty file by the
    // result alone.
    EXPECT_EQ(SecretUtility::decryptFile("missing"), "");
}
