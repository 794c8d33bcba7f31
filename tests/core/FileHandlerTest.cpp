/*
 * Stores, reads and removes small text files in a real temporary directory, each addressed by a
 * folder and a name, and checks the results both through the return values and through the file
 * system itself. Every test makes its own TempDir, so none depends on files left by another.
 */
#include "core/FileHandler.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace {

using Vexa::FileHandler;

TEST(FileHandlerTest, SaveCreatesFolderAndReplacesLoadGivesTextOrNone) {
    vexatest::TempDir dir;
    const std::string folder = (dir / "queue" / "deep").string();
    EXPECT_FALSE(FileHandler::LoadFile(folder, "1").has_value());
    ASSERT_TRUE(FileHandler::SaveFile(folder, "1", "first"));
    ASSERT_TRUE(FileHandler::SaveFile(folder, "1", "second"));
    EXPECT_EQ(FileHandler::LoadFile(folder, "1"), "second");
    ASSERT_TRUE(FileHandler::SaveFile(folder, "empty", ""));
    EXPECT_EQ(FileHandler::LoadFile(folder, "empty"), ""); // an empty file is text, not none
    // No temporary file is left behind.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    // The name "1" was saved twice and "empty" once, so two entries are right and a third could
    // only be a leftover of writing.
    EXPECT_EQ(count, 2);
}

TEST(FileHandlerTest, SavedFilesAndTheirFoldersAreTheOwnersOnly) {
    vexatest::TempDir dir;
    ::umask(022);
    ASSERT_TRUE(FileHandler::SaveFile((dir / "queue" / "deep").string(), "1", "progress"));
    // Under umask 022 a plain create would give 0755 folders and 0644 files, so these modes show
    // that access is narrowed explicitly, on the intermediate folder too.
    for (const auto& [path, mode] : {std::pair{dir / "queue", 0700u}, std::pair{dir / "queue" / "deep", 0700u},
                                     std::pair{dir / "queue" / "deep" / "1", 0600u}}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // st_mode also holds the file type, which the mask 0777 drops.
        EXPECT_EQ(info.st_mode & 0777, mode) << path;
    }
}

TEST(FileHandlerTest, DeleteAndClearReportMissingTargets) {
    vexatest::TempDir dir;
    const std::string folder = (dir / "q").string();
    EXPECT_FALSE(FileHandler::DeleteFile(folder, "x"));
    EXPECT_FALSE(FileHandler::ClearFolder(folder));
    EXPECT_FALSE(std::filesystem::exists(folder));

    ASSERT_TRUE(FileHandler::SaveFile(folder, "a", "1"));
    // A nested file makes ClearFolder remove a whole subtree, while the folder itself must remain.
    ASSERT_TRUE(FileHandler::SaveFile(folder + "/sub/inner", "b", "2"));
    EXPECT_TRUE(FileHandler::DeleteFile(folder, "a"));
    EXPECT_FALSE(FileHandler::DeleteFile(folder, "a"));
    ASSERT_TRUE(FileHandler::SaveFile(folder, "c", "3"));
    EXPECT_TRUE(FileHandler::ClearFolder(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // A folder is not a file: deleting it as one fails and leaves it.
    EXPECT_FALSE(FileHandler::DeleteFile(dir.Path().string(), "q"));
}

TEST(FileHandlerTest, NamesThatLeaveTheFolderAreRefused) {
    vexatest::TempDir dir;
    const std::string folder = (dir / "queue").string();
    ASSERT_TRUE(FileHandler::SaveFile(dir.Path().string(), "outside", "keep"));
    // "../outside" names the file saved above, "../escaped" one that does not exist, and an
    // absolute path replaces the folder when joined by std::filesystem::path.
    for (const std::string name : {"../outside", "../escaped", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileHandler::SaveFile(folder, name, "x"));
        EXPECT_FALSE(FileHandler::LoadFile(folder, name).has_value());
        EXPECT_FALSE(FileHandler::DeleteFile(folder, name));
    }
    EXPECT_EQ(FileHandler::LoadFile(dir.Path().string(), "outside"), "keep");
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
}

} // namespace
