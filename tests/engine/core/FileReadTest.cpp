/*
 * Checks that the text and byte readers return a file's exact contents, and return no value when
 * there is nothing readable at the path. Files are written into a temporary folder, then read back
 * through both functions. One case reads a /proc file, which needs a Linux system.
 */
#include "engine/core/FileRead.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Binary mode prevents newline translation. The stream is a temporary, so it is flushed and closed
// before the function returns and the file can be read at once.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(FileRead, WholeFilesComeBackByteForByte) {
    vexatest::TempDir folder;
    // The extra 7 bytes keep the size, 307207, from being a multiple of 1024, so a reader working
    // in such chunks ends on a partial one.
    std::string big(300 * 1024 + 7, '\0'); // over several of the fallback's chunks
    for (std::size_t i = 0; i < big.size(); ++i) {
        // 131 is odd, so the pattern runs through all 256 byte values before it repeats.
        big[i] = static_cast<char>((i * 131) % 256);
    }
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "{\"a\": 1}\n"},
        {"zero bytes and high bytes", std::string("\0\xff\r\n\0", 5)},
        {"large", big},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reuses this path. Opening it for writing truncates it, so nothing of a longer
        // earlier case remains.
        const auto path = folder / "file.bin";
        Write(path, c.bytes);
        const auto text = engine::ReadFileText(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.bytes);
        const auto bytes = engine::ReadFileBytes(path);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.bytes);
    }
}

TEST(FileRead, FilesWithoutAKnownSizeAreReadToTheirEnd) {
    // The kernel's own files report no size, yet have contents.
    const auto text = engine::ReadFileText("/proc/self/status");
    // This has to be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("Name:"), std::string::npos);
    EXPECT_EQ(text->back(), '\n');
}

TEST(FileRead, MissingFilesAndFoldersAreNotRead) {
    vexatest::TempDir folder;
    EXPECT_FALSE(engine::ReadFileText(folder / "missing.json").has_value());
    EXPECT_FALSE(engine::ReadFileBytes(folder / "missing.json").has_value());
    EXPECT_FALSE(engine::ReadFileText(folder.Path()).has_value());
}
