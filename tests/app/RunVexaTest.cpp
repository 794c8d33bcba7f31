// The executable's whole run, as main() makes it: a headless run on a fresh data folder ends with exit code 0 and
// leaves every file it wrote readable by its owner only.

#include "app/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(RunVexa, AHeadlessRunWritesItsFilesForTheOwnerOnly) {
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    std::vector<std::string> args = {"vexa", "--headless", "--frames", "120", "--seed", "3", "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    ASSERT_EQ(Vexa::RunVexa(static_cast<int>(argv.size()), argv.data()), 0);
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(entry.status().permissions() & others, fs::perms::none) << entry.path();
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_GT(files, 0) << "the run wrote nothing";
}

} // namespace
